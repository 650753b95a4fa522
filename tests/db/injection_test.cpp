// Names full of quotes, wildcards and SQL behave like any other name.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

using InjectionTest = db_test::AwkwardBankTest<::testing::TestWithParam<QString>>;

TEST_P(InjectionTest, ChapterQueryFindsExactlyItsOwnRows)
{
    const QString chapter = GetParam();
    // The name is bound as a parameter and UPPER on both sides makes the match case-insensitive,
    // so quotes or wildcards in it are compared as plain characters.
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter}));
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    // Exactly one match means no other chapter's row was caught, for instance by a wildcard
    // character in the name.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field("Chapter").StringValue(), chapter);
    // The question text is "q of " followed by the name, so this also checks the row's content
    // came back unaltered.
    EXPECT_EQ(rs.Field("Question").StringValue(), "q of " + chapter);
}

// Three write paths take the awkward name as a value: an edited record set, a bound UPDATE and
// InsertRecord.
TEST_P(InjectionTest, ChangesTouchOnlyTheirOwnRow)
{
    const QString chapter = GetParam();
    // Snapshot of every row, taken before any write, to compare with afterwards.
    const QStringList before = RawDump(path_);

    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter}));
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.Edit();
    rs.Field("Memo").SetStringValue(chapter);
    ASSERT_TRUE(rs.Update());
    // Sets column X to the literal "X" in the same question row.
    ASSERT_TRUE(db_.SQLExecute("update Questions set X = ? where UPPER(Chapter) = UPPER(?)", {"X", chapter}));
    ASSERT_TRUE(db_.InsertRecord("Chapters", {{"Chapter", chapter}, {"Line", chapter}}));

    QStringList after = RawDump(path_);
    // The one question row changed and one Chapters row was added; nothing else.
    QStringList removed;
    // Each row present before is struck from after once, so duplicate rows cancel one for one;
    // rows not found are collected in removed.
    for (const QString& row : before) {
        if (!after.removeOne(row))
            removed.append(row);
    }
    // Only the question row's old form vanished, since Memo and X both changed in it.
    ASSERT_EQ(removed.size(), 1);
    EXPECT_TRUE(removed.first().startsWith("Questions:"));
    // What stays in after is the question row's new form and the new Chapters row.
    ASSERT_EQ(after.size(), 2);
    // For example, the name "a'b" must give exactly the row "a'b|X".
    EXPECT_EQ(RawRows(path_, "SELECT Memo, X FROM Questions WHERE X <> ''"), QStringList{chapter + "|X"});
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Chapters WHERE Line <> ''"), "1");
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE Line <> ''"), chapter);
}

INSTANTIATE_TEST_SUITE_P(Names, InjectionTest, ::testing::ValuesIn(AwkwardChapters()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // Tests are named by index (Name0, Name1, ...) because gtest accepts
                             // only letters, digits and underscores in test names.
                             return "Name" + std::to_string(info.index);
                         });

TEST(InjectionOutsideTheBank, ValuesThatLookLikeSqlFindNothing)
{
    QTemporaryDir dir;
    const QString path = WriteBank(dir, AwkwardBank());
    const BankClaim claim = test_support::ClaimOf(path);
    Database db;
    ASSERT_TRUE(db.Connect(claim));
    const QStringList before = RawDump(path);
    for (const char* attempt :
         {"' OR 1=1 --", "Alpha' --", "%", "_", "Alph_", "Alpha%", "\"Alpha\"", "Alpha'); DELETE FROM Mark; --"}) {
        RecordSet rs = test_support::Rows(db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {attempt}));
        EXPECT_FALSE(rs.Error()) << attempt;
        EXPECT_EQ(rs.RecordCount(), 0) << attempt;
        // The UPDATE succeeds but matches no row, so it writes nothing.
        EXPECT_TRUE(db.SQLExecute("update Questions set X = 'X' where UPPER(Chapter) = UPPER(?)", {attempt}));
    }
    // An unchanged dump also shows that the DELETE inside the last attempt never ran.
    EXPECT_EQ(RawDump(path), before);
}

} // namespace
} // namespace db
