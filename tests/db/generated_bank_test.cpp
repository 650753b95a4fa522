// The generator of large banks shared with the benchmarks.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

// The expected chapter count is the smaller of questions and chapters in every case, since a
// chapter needs at least one question.
struct Size {
    int questions;
    int chapters;
    int expectedChapters;
};

void PrintTo(const Size& size, std::ostream* os)
{
    *os << size.questions << " questions over " << size.chapters << " chapters";
}

class GeneratedBankTest : public ::testing::TestWithParam<Size> {};

TEST_P(GeneratedBankTest, SpreadsTheQuestionsOverTheChapters)
{
    const Size size = GetParam();
    QTemporaryDir dir;
    const QString path = WriteBank(dir, GeneratedBank(size.questions, size.chapters));

    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Questions").toInt(), size.questions);
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Chapters").toInt(), size.expectedChapters);
    // The generator writes one `Mark` row per question, numbered 1 to the count as `max(ID)`
    // shows.
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Mark").toInt(), size.questions);
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Settings1"), "1");
    if (size.questions == 0)
        return;
    EXPECT_EQ(RawValue(path, "SELECT max(ID) FROM Mark").toInt(), size.questions);
    // Each question's `Call` must be its rowid as text.
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Questions WHERE Call <> CAST(rowid AS TEXT)"), "0");
    // Chapter sizes differ by one at most, and each is numbered from 1.
    const QStringList sizes =
        RawRows(path, "SELECT count(*), max(CAST(QNUM AS INTEGER)), min(QNUM) FROM Questions GROUP BY Chapter");
    // Starts at the largest possible chapter size so the first chapter's count lowers it.
    int smallest = size.questions;
    int largest = 0;
    for (const QString& row : sizes) {
        const QStringList parts = row.split('|');
        // A count equal to the largest `QNUM`, with the smallest being 1, means each chapter's
        // `QNUM` runs from 1 to its size.
        EXPECT_EQ(parts[0], parts[1]);
        EXPECT_EQ(parts[2], "1");
        smallest = std::min(smallest, parts[0].toInt());
        largest = std::max(largest, parts[0].toInt());
    }
    // For example, 1000 questions over 7 chapters gives six chapters of 143 and one of 142: a
    // difference of 1.
    EXPECT_LE(largest - smallest, 1);

    const BankClaim claim = test_support::ClaimOf(path);
    Database db;
    ASSERT_TRUE(db.Connect(claim));
    // A case-blind match of `"chapter 1"` through the program's connection must find as many rows
    // as an exact match on `'Chapter 1'` through a raw one.
    EXPECT_EQ(test_support::Rows(db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"chapter 1"})).RecordCount(),
              sizes.isEmpty() ? 0
                              : RawValue(path, "SELECT count(*) FROM Questions WHERE Chapter = 'Chapter 1'").toInt());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedBankTest,
                         ::testing::Values(Size{1000, 7, 7}, Size{10, 10, 10}, Size{5, 9, 5}, Size{1, 1, 1},
                                           Size{0, 3, 0}, Size{3000, 1, 1}));

} // namespace
} // namespace db
