// The hub stays open beside a test started by some of its launchers, and
// changes the bank there while the test runs. Whatever it does, the test's
// answers, high score and session land on the rows the test loaded: the hub
// refuses to delete a chapter the open test stands on or holds questions of,
// since SQLite gives the rows added next the ids of the last ones deleted.
// The session names the row the high score goes to, and Resume Test opens
// that chapter by its exact spelling, or says that it is gone.
#include "tests/support/selected_rows.h"
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

QString InUse(const QString& chapter)
{
    return "Chapter " + chapter + " is in use by the open test. Please exit the test before deleting it.";
}

class HubBesideTest : public ClickedRoads {
protected:
    // "Earth Science" and "Alpha" two questions each; "Zoology" last in both
    // tables, its two questions answered wrongly before; answers in their
    // own mode.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        for (const char* chapter : {"Earth Science", "Alpha", "Zoology"})
            for (int n = 1; n <= 2; ++n)
                bank.Question(chapter, QStringLiteral("%1 question %2").arg(chapter).arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        for (const char* question : {"Zoology question 1", "Zoology question 2"})
            SetColumn(question, "X", "X");
    }

    // A chapter's row clicked on the hub, then one of its launchers.
    frmMain& Launch(const QString& chapter, fw::PushButton* frmContents::*launcher)
    {
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.*launcher);
        frmMain& w = Test();
        // The new window takes the focus once the server has mapped it.
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // Delete Chapter of a row on the hub; Yes to its question when it asks.
    void DeleteOnHub(const QString& chapter, bool asks = true)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        Modal().ClearRecord();
        if (asks)
            Modal().AnswerYes();
        user::Click(hub.cmdDelete);
        EXPECT_EQ(Modal().PendingAnswers(), 0);
    }

    // Every loaded question answered rightly, then Exit.
    void AnswerAllAndExit(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        const int count = w.LoadedCount();
        for (int n = 1; n <= count; ++n) {
            AnswerRightly(w);
            if (n < count)
                user::Click(w.cmdNext);
        }
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    int Count(const QString& sql, const db::Values& values = {})
    {
        return test_support::Rows(Db().SQLSelect(sql, values)).IdxField(1).StringValue().toInt();
    }
};

// The road of the report: the wrong answers of the last chapter loaded beside
// the hub; there it is deleted, another chapter copied and a chapter added.
TEST_F(HubBesideTest, TheOpenTestsChapterCannotBeDeletedAndItsWritesLandOnItsOwnRows)
{
    frmMain& w = Launch("Zoology", &frmContents::cmdMistakes);
    ASSERT_EQ(w.LoadedCount(), 2);
    ASSERT_TRUE(Hub().Visible());

    DeleteOnHub("Zoology", /*asks=*/false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{InUse("Zoology")});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Zoology'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Zoology'"), 2);
    EXPECT_GE(user::RowOf(Hub().List1, "Zoology"), 0);

    // Copy Alpha into Earth Science, then Add New Chapter "Stranger".
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    user::Click(hub.cmdCopy);
    user::Type("Earth Science");
    Modal().AnswerYes();
    user::Click(hub.cmdRename);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Earth Science'"), 4);
    user::Click(hub.cmdNew);
    user::Type("Stranger");
    user::Click(hub.cmdSave);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Stranger'"), 1);

    ASSERT_EQ(w.LoadedCount(), 2);
    AnswerAllAndExit(w);

    // The answers went to Zoology's questions; the copies are as copied.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Zoology' AND X = '' AND Snoop = 'B'"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Snoop <> ''"), 2);
    EXPECT_EQ(Line("Zoology"), "100");
    EXPECT_EQ(Line("Stranger"), "");
    EXPECT_EQ(Setting("Chapter"), "Zoology");
}

// Any chapter the open test holds questions of is kept; a chapter it neither
// stands on nor holds goes as always, and so do the held ones once the test
// is left.
TEST_F(HubBesideTest, TheHubDeletesNoChapterTheOpenTestHoldsAndAnyOther)
{
    frmMain& w = Launch("Zoology", &frmContents::cmdMistakes);
    DeleteOnHub("Zoology", /*asks=*/false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{InUse("Zoology")});
    DeleteOnHub("Earth Science");
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith("Do you really want to delete chapter Earth Science?"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Earth Science'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Earth Science'"), 0);
    AnswerAllAndExit(w);

    // A session of the whole bank resumed beside the hub holds every chapter.
    SetSetting("Chapter", "All");
    SetSetting("Total", "1");
    ASSERT_TRUE(user::Activate(Hub()));
    Modal().AnswerYes();
    user::Click(Hub().cmdReLoad);
    ASSERT_EQ(Test().LoadedCount(), 4);
    DeleteOnHub("Alpha", /*asks=*/false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{InUse("Alpha")});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Alpha'"), 2);
    AnswerAllAndExit(Test());

    for (const char* left : {"Alpha", "Zoology"}) {
        DeleteOnHub(left);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {left}), 0) << left;
    }
}

// The test's chapter merged into another on the hub: the questions it holds
// are the same rows, now of the other chapter, which therefore cannot be
// deleted while the test runs; the answers go to those rows, and the session
// and its high score to the chapter that now holds every question it
// answered, which Resume can open; the emptied row keeps its own.
TEST_F(HubBesideTest, AMergeKeepsTheTestsRowsAndTheirNewChapter)
{
    frmMain& w = Launch("Zoology", &frmContents::cmdMistakes);
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Zoology"));
    user::Click(hub.cmdMerge);
    user::Type("Alpha");
    Modal().AnswerYes();
    user::Click(hub.cmdRename);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Alpha'"), 4);

    DeleteOnHub("Alpha", /*asks=*/false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{InUse("Alpha")});
    AnswerAllAndExit(w);

    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Alpha' AND Snoop = 'B' "
                    "AND Question LIKE 'Zoology question %'"),
              2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Snoop <> ''"), 2);
    EXPECT_EQ(Line("Zoology"), "");
    EXPECT_EQ(Line("Alpha"), "100");
    EXPECT_EQ(Setting("Chapter"), "Alpha");
}

// Load Chapter of another chapter on the hub while a test runs: the running
// test is stored first, under its own row, and the chosen chapter opens in a
// window of its own, whose high score and session go to that chapter's row.
TEST_F(HubBesideTest, LoadChapterBesideATestStoresItUnderItsOwnRowFirst)
{
    frmMain& w = Launch("Zoology", &frmContents::cmdMistakes);
    AnswerRightly(w);
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    user::Click(hub.cmdLoadChapter);
    EXPECT_EQ(Setting("Chapter"), "Zoology");
    EXPECT_EQ(Setting("Correct"), "1");
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& alpha = Test();
    EXPECT_EQ(alpha.txtK->Text(), "Alpha");
    EXPECT_EQ(alpha.LoadedCount(), 2);
    AnswerAllAndExit(alpha);

    EXPECT_EQ(Line("Alpha"), "100");
    EXPECT_EQ(Line("Zoology"), "");
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_EQ(Setting("Score"), "100");
}

// The chapter chosen on the hub renamed there while a test runs: Load Chapter
// opens the same row under its new name, which the hub then keeps from being
// deleted as the chapter the open test stands on.
TEST_F(HubBesideTest, LoadChapterAfterARenameHandsTheSameRow)
{
    Launch("Zoology", &frmContents::cmdMistakes);
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    user::Click(hub.cmdInput);
    user::Type("Atlas");
    Modal().AnswerYes();
    user::Click(hub.cmdRename);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Atlas'"), 2);
    ASSERT_EQ(hub.txtK->Text(), "Atlas");
    user::Click(hub.cmdLoadChapter);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Test().txtK->Text(), "Atlas");

    hub.Show();
    DeleteOnHub("Atlas", /*asks=*/false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{InUse("Atlas")});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Atlas'"), 1);
}

// The hub opens on the last session's chapter, whose row is gone; the user
// adds a chapter of that name: the choice is now that row, and the test Load
// Chapter starts records its high score there.
TEST_F(HubBesideTest, AChapterAddedUnderTheChosenNameIsTheRowLoadChapterTests)
{
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Chapters WHERE Chapter = 'Alpha'"));
    SetSetting("Chapter", "Alpha");
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(hub.txtK->Text(), "Alpha");
    user::Click(hub.cmdNew);
    user::Type("Alpha");
    user::Click(hub.cmdSave);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Alpha'"), 1);
    user::Click(hub.cmdLoadChapter);
    frmMain& w = Test();
    ASSERT_EQ(w.LoadedCount(), 2);
    AnswerAllAndExit(w);
    EXPECT_EQ(Line("Alpha"), "100");
}

// Resume Test opens the stored chapter by its exact spelling: beside a twin in
// other capitals it opens its own; once it is deleted it says so and opens
// nothing, the twin included.
TEST_F(HubBesideTest, ResumeOpensTheStoredSpellingOrSaysItIsGone)
{
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Chapters (Chapter) VALUES ('ZOOLOGY')"));
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Questions (Question, Answer, Chapter, QNUM) "
                                "VALUES ('Twin question', 'B', 'ZOOLOGY', '1')"));
    SetSetting("Chapter", "Zoology");
    SetSetting("Total", "2");
    SetSetting("Score", "50");
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    Modal().AnswerYes();
    user::Click(hub.cmdReLoad);
    frmMain& w = Test();
    EXPECT_EQ(w.txtK->Text(), "Zoology");
    EXPECT_EQ(w.LoadedCount(), 2);
    EXPECT_EQ(w.txtQuestion->Text(), "Zoology question 2");
    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();

    DeleteOnHub("Zoology");
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Zoology'"), 0);
    SetSetting("Chapter", "Zoology");
    ASSERT_TRUE(user::Activate(hub));
    Modal().ClearRecord();
    Modal().AnswerYes();
    user::Click(hub.cmdReLoad);
    EXPECT_EQ(Modal().MessageTexts().last(), "Chapter Zoology of the last saved test no longer exists.");
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
}

} // namespace
} // namespace session_test
