// The statistics whatever type a cell is stored as: a text kept as a BLOB
// (as older tools write it), NULL, a whole number or a real counts as the
// text record sets read, in the whole bank's one-pass tally as in a
// chapter's rows; and figures that cannot be read are told, never drawn as
// an empty bank.
#include "tests/support/hub_fixture.h"

#include "tests/support/case_printer.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"

#include "db/schema.h"
#include "framework/text.h"
#include "tests/support/layout_change.h"

namespace hub_test {
namespace {

using test_support::PrintTo;

struct CellCase {
    const char* name;
    const char* column;
    const char* question; // the row changed
    const char* cell;     // the SQL constant stored in the cell
    // What the hub shows for the whole bank, then for Anatomy.
    const char* bankCount;
    QStringList bankWrong;
    const char* bankAnswered;
    const char* bankUnanswered;
    const char* anatomyCount;
    QStringList anatomyWrong;
    const char* anatomyAnswered;
    const char* anatomyUnanswered;
};

const char* kQ1 = "Anatomy question 1";
const char* kQ2 = "Anatomy question 2";
const char* kC1 = "Cardiology question 1";

// Before the change: Anatomy question 1 answered wrongly, Anatomy question 2
// answered, every other question unanswered (a new bank's mark).
// clang-format off
const CellCase kCases[] = {
    {"QuestionBlob", "Question", kQ1, "CAST('Anatomy question 1' AS BLOB)", "5", {kQ1, ""}, "2", "3", "3",
     {kQ1, ""}, "2", "1"},
    {"QuestionNull", "Question", kQ1, "NULL", "5", {"", ""}, "2", "3", "3", {"", ""}, "2", "1"},
    {"QuestionInteger", "Question", kQ1, "42", "5", {"42", ""}, "2", "3", "3", {"42", ""}, "2", "1"},
    {"QuestionReal", "Question", kQ1, "2.5", "5", {"2.5", ""}, "2", "3", "3", {"2.5", ""}, "2", "1"},
    {"XBlob", "X", kQ2, "CAST('x' AS BLOB)", "5", {kQ1, "", kQ2, ""}, "2", "3", "3", {kQ1, "", kQ2, ""}, "2", "1"},
    {"XNull", "X", kQ1, "NULL", "5", {}, "2", "3", "3", {}, "2", "1"},
    {"XInteger", "X", kQ1, "1", "5", {}, "2", "3", "3", {}, "2", "1"},
    {"XReal", "X", kQ1, "1.5", "5", {}, "2", "3", "3", {}, "2", "1"},
    {"RememberBlobAnswered", "Remember", kC1, "CAST('X' AS BLOB)", "5", {kQ1, ""}, "3", "2", "3", {kQ1, ""}, "2",
     "1"},
    {"RememberBlobUnanswered", "Remember", kQ2, "CAST('r' AS BLOB)", "5", {kQ1, ""}, "1", "4", "3", {kQ1, ""}, "1",
     "2"},
    {"RememberNull", "Remember", kC1, "NULL", "5", {kQ1, ""}, "2", "2", "3", {kQ1, ""}, "2", "1"},
    {"RememberInteger", "Remember", kQ2, "7", "5", {kQ1, ""}, "1", "3", "3", {kQ1, ""}, "1", "1"},
    {"RememberReal", "Remember", kQ2, "0.5", "5", {kQ1, ""}, "1", "3", "3", {kQ1, ""}, "1", "1"},
    {"ChapterBlob", "Chapter", kC1, "CAST('anatomy' AS BLOB)", "5", {kQ1, ""}, "2", "3", "4", {kQ1, ""}, "2", "2"},
    {"ChapterNull", "Chapter", kQ1, "NULL", "5", {kQ1, ""}, "2", "3", "2", {}, "1", "1"},
    {"ChapterInteger", "Chapter", kQ1, "12", "5", {kQ1, ""}, "2", "3", "2", {}, "1", "1"},
    {"ChapterReal", "Chapter", kQ1, "1.25", "5", {kQ1, ""}, "2", "3", "2", {}, "1", "1"},
};
// clang-format on

// The SQLite type the constant is stored as in a column without affinity.
QString TypeOf(const char* cell)
{
    const QString constant = QString::fromLatin1(cell);
    if (constant == "NULL")
        return "null";
    if (constant.startsWith("CAST"))
        return "blob";
    return constant.contains('.') ? "real" : "integer";
}

class StatisticsCells : public HubTest, public ::testing::WithParamInterface<CellCase> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
        // Made again without column types, as other tools make it: a cell
        // then keeps whatever type it is given.
        db::Database& db = Db();
        ASSERT_TRUE(test_support::ChangeLayout(db.DatabaseFile(), "ALTER TABLE Questions RENAME TO Typed"));
        QStringList columns;
        for (const QString& column : db::FindTable("Questions")->columns)
            columns << (column == "ID" ? "\"ID\" INTEGER PRIMARY KEY" : "\"" + column + "\"");
        ASSERT_TRUE(test_support::ChangeLayout(db.DatabaseFile(), "CREATE TABLE Questions (" + columns.join(", ") + ")"));
        ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions SELECT * FROM Typed"));
        ASSERT_TRUE(test_support::ChangeLayout(db.DatabaseFile(), "DROP TABLE Typed"));
        SetQuestion(kQ1, "X", "X");
        SetQuestion(kQ1, "Remember", "X");
        SetQuestion(kQ2, "Remember", "X");
    }

    void ExpectShown(const QString& chapter, const char* count, const QStringList& wrong, const char* answered,
                     const char* unanswered)
    {
        frmContents& hub = Hub();
        SCOPED_TRACE(chapter.toStdString());
        EXPECT_EQ(ListRows(hub.List2), wrong);
        EXPECT_EQ(hub.txtN->Text(), QString::number(wrong.size() / 2));
        EXPECT_EQ(hub.txtCC->Text(), answered);
        EXPECT_EQ(hub.txtUn->Text(), unanswered);
        const QString n = QString::fromLatin1(count);
        EXPECT_TRUE(hub.staCount->Text().startsWith(chapter + " has " + n + " question"))
            << hub.staCount->Text().toStdString();
        EXPECT_TRUE(hub.staCount->Text().contains("There are 5 Questions in"));
    }
};

TEST_P(StatisticsCells, CountAsTheTextTheProgramReads)
{
    const CellCase& c = GetParam();
    const QString changed = Scalar("SELECT rowid FROM Questions WHERE Question = ?", {QString::fromLatin1(c.question)});
    // The column and the constant are the test's own.
    ASSERT_TRUE(Db().SQLExecute(QStringLiteral("UPDATE Questions SET \"%1\" = %2 WHERE rowid = ?")
                                    .arg(QString::fromLatin1(c.column), QString::fromLatin1(c.cell)),
                                {changed}))
        << Db().ErrorMessage().toStdString();
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT typeof(\"%1\") FROM Questions WHERE rowid = ?").arg(QString::fromLatin1(c.column)),
            {changed}),
        TypeOf(c.cell))
        << "the cell keeps the type it was stored as";

    frmContents& hub = Hub();
    hub.Reset->Raise("MouseDown");
    ExpectShown("All", c.bankCount, c.bankWrong, c.bankAnswered, c.bankUnanswered);
    Choose("Anatomy");
    ExpectShown("Anatomy", c.anatomyCount, c.anatomyWrong, c.anatomyAnswered, c.anatomyUnanswered);
    EXPECT_TRUE(Modal().Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, StatisticsCells, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// Statistics that could not be read say so in the panel, in words; the list
// and the counts are not drawn as an empty bank. Once the file is free again
// the next press reads them right.
class StatisticsNotRead : public HubTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StatisticsNotRead, AreToldInWordsAndReadRightOnceTheFileIsFree)
{
    const bool wholeBank = GetParam();
    WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
    SetQuestion(kQ1, "X", "X");
    SetQuestion(kQ1, "Remember", "X");
    frmContents& hub = Hub();
    if (wholeBank)
        hub.Reset->Raise("MouseDown");
    else
        Choose("Anatomy");
    const QString shown = hub.staCount->Text();
    hub.ZelD.SetBusyTimeout(50);
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        hub.cmdGet->Push();
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(hub.staCount->Text(),
              "The statistics could not be read because another program is using the database; please try again.");
    // The list says it could not be read, never shows none.
    ASSERT_EQ(hub.List2->ListCount(), 1);
    EXPECT_EQ(hub.List2->List(0), "The wrongly answered questions could not be read.");
    for (const fw::TextField* count : {hub.txtN, hub.txtCC, hub.txtUn, hub.txtTC, hub.txtXX})
        EXPECT_EQ(count->Text(), "") << "no count is known";
    EXPECT_TRUE(Modal().Shown().empty()) << "the panel tells it, no message box";

    hub.cmdGet->Push();
    EXPECT_EQ(hub.staCount->Text(), shown);
    EXPECT_EQ(ListRows(hub.List2), (QStringList{kQ1, ""}));
    EXPECT_EQ(hub.txtN->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Scopes, StatisticsNotRead, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WholeBank" : "Chapter");
                         });

} // namespace
} // namespace hub_test
