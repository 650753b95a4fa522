// The hub with a question database that is damaged or that another program
// holds locked: the user is told why, may wait a lock out, and a lock never
// ends the program once the hub is up.
#include "tests/support/hub_fixture.h"

#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/layout_change.h"

#include <QFile>

namespace hub_test {
namespace {

const QString kBusy = QStringLiteral("The question database is busy");

class DatabaseTrouble : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
    }
};

TEST_F(DatabaseTrouble, ADamagedBankIsToldAsDamagedAndNeverListed)
{
    ASSERT_TRUE(test_support::DamageTablePage(DatabasePath(), "Questions"));
    frmContents& hub = Hub();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"Cannot open the database.  Aborting." + fw::CR() + "The question database " +
                          DatabasePath() + " is damaged."});
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(hub.List1->ListCount(), 0);
}

TEST_F(DatabaseTrouble, ALockAtOpeningIsWaitedOutWithRetry)
{
    test_support::ExclusiveLock lock(DatabasePath());
    ASSERT_TRUE(lock.Held());
    Modal().WhileNextMessageShows([&lock] { lock.Release(); });
    Modal().AnswerRetry();
    frmContents& hub = Hub();
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith(kBusy));
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Anatomy", "Cardiology"}));
}

TEST_F(DatabaseTrouble, ALockGivenUpOnAtOpeningEndsTheProgramSayingWhy)
{
    test_support::ExclusiveLock lock(DatabasePath());
    ASSERT_TRUE(lock.Held());
    Modal().AnswerCancel();
    Hub();
    ASSERT_EQ(Modal().MessageTexts().size(), 2);
    EXPECT_TRUE(Modal().MessageTexts()[0].startsWith(kBusy));
    EXPECT_EQ(Modal().MessageTexts()[1],
              "Cannot open the database.  Aborting." + fw::CR() + "The question database " + DatabasePath() +
                  " is in use by another program.");
    EXPECT_TRUE(fw::QuitRequested());
}

TEST_F(DatabaseTrouble, ALockDuringSaveKeepsTheHubAndStoresNothingUntilRetried)
{
    frmContents& hub = Hub();
    hub.cmdNew->Push();
    hub.txtNewChapter->SetText("Physiology");
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        Modal().AnswerCancel();
        hub.cmdSave->Push();
    }
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_TRUE(hub.Visible());
    EXPECT_TRUE(hub.ZelD.IsConnected()) << "the hub keeps its connection";
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Anatomy", "Cardiology"}));
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology"}));
    EXPECT_TRUE(hub.cmdSave->Enabled()) << "the user may save again";

    hub.cmdSave->Push();
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Physiology"}));
    EXPECT_EQ(ListRows(hub.List1), StoredChapters());
}

TEST_F(DatabaseTrouble, ALockWhenATestOpensLeavesTheUserOnTheHub)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        Modal().AnswerCancel();
        hub.cmdLoadChapter->Push();
    }
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith(kBusy));
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());

    hub.cmdLoadChapter->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(TestWindow().txtCount->Text(), "3");
    EXPECT_FALSE(hub.Visible());
}

const char* const kCannotUse = "is one this program cannot use";
const char* const kOnUpper =
    "its index loud is built on UPPER, which this program computes differently from other programs for letters "
    "beyond A to Z";

struct MissingPart {
    const char* name;
    const char* sql; // run by another program
    bool hubFirst;   // run once the hub is up, before a chapter is loaded
    const char* told;
    const char* verdict = "is damaged"; // what the bank is called
};

void PrintTo(const MissingPart& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MissingParts : public DatabaseTrouble, public ::testing::WithParamInterface<MissingPart> {};

// A bank that another program left without a table or a column the program
// uses is refused like a damaged one, the second line naming what is
// missing, and nothing is written to it: not by the hub at its opening, nor
// by the test window, which would otherwise store part of an answer. A sound
// bank declared so that this program cannot work with it is refused alike,
// as one it cannot use.
TEST_P(MissingParts, AreRefusedSayingWhyAndNothingIsWritten)
{
    const MissingPart& c = GetParam();
    auto takeAway = [this, &c] {
        db::Database other;
        ASSERT_TRUE(other.Connect(Claim()));
        for (const QString& statement : QString(c.sql).split(';'))
            ASSERT_TRUE(test_support::ChangeLayout(other.DatabaseFile(), statement)) << statement.toStdString();
    };
    QByteArray before;
    if (c.hubFirst) {
        frmContents& hub = Hub();
        Choose("Anatomy");
        takeAway();
        before = FileBytes(DatabasePath());
        hub.cmdLoadChapter->Push();
    } else {
        takeAway();
        before = FileBytes(DatabasePath());
        EXPECT_EQ(Hub().List1->ListCount(), 0);
    }
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"Cannot open the database.  Aborting." + fw::CR() + "The question database " +
                          DatabasePath() + " " + c.verdict + ": " + c.told + "."});
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(FileBytes(DatabasePath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, MissingParts,
    ::testing::Values(
        MissingPart{"HubWithoutQuestionsX", "ALTER TABLE Questions DROP COLUMN X", false,
                    "its table Questions has no column X"},
        MissingPart{"TestWindowWithoutQuestionsX", "ALTER TABLE Questions DROP COLUMN X", true,
                    "its table Questions has no column X"},
        MissingPart{"TestWindowWithoutTerms", "DROP TABLE Terms", true, "it has no table Terms"},
        // integrity_check finds nothing wrong with a view in a table's place.
        MissingPart{"HubWithAViewForRecall",
                    "CREATE TABLE Kept AS SELECT * FROM Recall; DROP TABLE Recall; CREATE VIEW Recall AS SELECT * "
                    "FROM Kept",
                    false, "its Recall is a view, not a table, so its rows cannot be changed", kCannotUse},
        MissingPart{"TestWindowWithAViewForRecall",
                    "CREATE TABLE Kept AS SELECT * FROM Recall; DROP TABLE Recall; CREATE VIEW Recall AS SELECT * "
                    "FROM Kept",
                    true, "its Recall is a view, not a table, so its rows cannot be changed", kCannotUse},
        // A hand-made bank whose chapters compare in any capitals, as twins would.
        MissingPart{"HubWithCaselessChapters",
                    "CREATE TABLE Kept AS SELECT * FROM Chapters; DROP TABLE Chapters; CREATE TABLE Chapters (ID "
                    "INTEGER PRIMARY KEY, Chapter TEXT COLLATE NOCASE, Line TEXT); INSERT INTO Chapters SELECT * "
                    "FROM Kept; DROP TABLE Kept",
                    false,
                    "its table Chapters declares its column Chapter as TEXT COLLATE NOCASE, which does not compare "
                    "chapter names as exact text",
                    kCannotUse},
        // SQLite's UPPER folds A to Z only: deleting a chapter "Übung" would
        // miss its index entry and fail as if the file were damaged.
        MissingPart{"HubWithAnIndexOnUpperChapters",
                    "INSERT INTO Chapters (Chapter) VALUES ('Übung'); CREATE INDEX loud ON Chapters (UPPER(Chapter))",
                    false, kOnUpper, kCannotUse},
        MissingPart{"TestWindowWithAnIndexOnUpperChapters", "CREATE INDEX loud ON Chapters (UPPER(Chapter))", true,
                    kOnUpper, kCannotUse}),
    [](const ::testing::TestParamInfo<MissingPart>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hub_test
