// The hub's opening on the installed sample bank and on hand-made banks.
#include "tests/support/hub_fixture.h"

#include "appearance/skin_table.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/windows.h"

namespace hub_test {
namespace {

TEST_F(HubTest, OpensOnTheSampleBankWithItsChaptersStatisticsAndLastSession)
{
    // Opens on the installer's own bank rather than a hand-made one.
    InstallSample();
    frmContents& hub = Hub();
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_TRUE(hub.Visible());
    EXPECT_TRUE(hub.ZelD.IsConnected());

    // Every Chapters row, in table order.
    EXPECT_EQ(ListRows(hub.List1), StoredChapters());
    // The installed bank has more than one chapter, and none is highlighted at opening.
    EXPECT_GT(hub.List1->ListCount(), 1);
    EXPECT_EQ(hub.List1->ListIndex(), -1);

    // The installed session covered the whole bank.
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_EQ(hub.txtChapter->Text(), "All");
    // The bank size is read from the file rather than fixed, so the checks follow whatever the
    // installer writes.
    const QString bank = Scalar("SELECT COUNT(*) FROM Questions");
    // The first sentence is followed by two CR line ends before the rest of the statistics.
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has " + bank + " questions." + fw::CR() + fw::CR()))
        << hub.staCount->Text().toStdString();
    // Every question of a freshly installed bank counts as unanswered, and List2 has no wrong
    // answers.
    EXPECT_EQ(hub.txtUn->Text(), bank) << "a new bank is all unanswered";
    EXPECT_EQ(hub.txtN->Text(), "0");
    EXPECT_EQ(hub.List2->ListCount(), 0);
    EXPECT_TRUE(hub.staScores->Text().startsWith("Last Chapter Accessed -" + fw::CR()));
    EXPECT_TRUE(hub.staScores2->Text().startsWith("All" + fw::CR()));
    EXPECT_EQ(hub.txtUser->Text(), "Ada Lovelace");

    EXPECT_TRUE(hub.grpQuillfin->Visible());
    EXPECT_EQ(hub.txtWz->Text(), "1");
    EXPECT_EQ(hub.txtDetect->Text(), "Normal");
    EXPECT_EQ(hub.Screen, "Normal");
    // " - Normal" comes from the detected screen mode that txtDetect and Screen show.
    EXPECT_EQ(hub.Title(), "Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version - Normal");
}

TEST_F(HubTest, SkinPopupListsTheEighteenSkinsBehindItsDesignRowAndKeepsTheStoredName)
{
    WriteBank(Bank({{"Anatomy", 2}}));
    // Only the stored skin name is changed before opening.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET skin = ?", {"Breakers"}));
    frmContents& hub = Hub();
    QStringList rows;
    for (int i = 0; i < hub.cmbSkin->ListCount(); ++i)
        rows << hub.cmbSkin->List(i);
    // The pop-up holds a caption row followed by the eighteen skin names in table order. Index 0
    // keeps the caption shown, while txtSkin keeps the stored name.
    EXPECT_EQ(rows, QStringList{"Available Skins"} + appearance::SkinNames());
    EXPECT_EQ(appearance::SkinNames().size(), 18);
    EXPECT_EQ(hub.cmbSkin->ListIndex(), 0);
    EXPECT_EQ(hub.txtSkin->Text(), "Breakers");
}

TEST_F(HubTest, MissingDatabaseSaysSoAndQuitsBeforeAnythingElse)
{
    // No bank is written, so the hub opens on a missing file.
    frmContents& hub = Hub();
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith("Cannot open the database.  Aborting." + fw::CR() +
                                                          "There is no question database at " + DatabasePath()));
    // The message also says how to install the database.
    EXPECT_TRUE(Modal().MessageTexts().front().contains("zeltmark-setup")) << "how to install it";
    EXPECT_EQ(Modal().Shown().front().buttons, fw::kOkOnly);
    // Quitting stops the opening early: the list stays empty, the design texts "Untitled" and
    // "txtDetect" remain, the pop-up has only its caption, and the title has no mode suffix.
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_FALSE(hub.grpQuillfin->Visible());
    EXPECT_EQ(hub.List1->ListCount(), 0);
    EXPECT_EQ(hub.staCount->Text(), "Untitled");
    EXPECT_EQ(hub.cmbSkin->ListCount(), 1);
    EXPECT_EQ(hub.txtDetect->Text(), "txtDetect");
    EXPECT_EQ(hub.Title(), "Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version");
}

TEST_F(HubTest, EmptyChaptersTableGivesAnEmptyListAndTheOpeningGoesOn)
{
    // A bank with no chapters or questions still opens without any message.
    WriteBank(Bank({}));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.List1->ListCount(), 0);
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 0 questions."));
    EXPECT_TRUE(hub.Title().endsWith(" - Normal"));
    EXPECT_TRUE(Modal().MessageTexts().isEmpty());
}

TEST_F(HubTest, ListShowsChapterRowsInTableOrderDuplicatesIncluded)
{
    WriteBank(Bank({{"Zoology", 1}, {"Anatomy", 1}}));
    // A second Zoology row is inserted after Anatomy; the list keeps all three rows in table order
    // and does not merge duplicates.
    ASSERT_TRUE(Db().InsertRecord("Chapters", {{"Chapter", "Zoology"}}));
    EXPECT_EQ(ListRows(Hub().List1), (QStringList{"Zoology", "Anatomy", "Zoology"}));
}

TEST_F(HubTest, LastSessionChapterBecomesTheChoiceWithItsStatisticsAndHighScore)
{
    WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
    // The stored session names Cardiology, and that chapter's Line column holds the high score
    // that txtLastScore shows.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {"Cardiology"}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"85", "Cardiology"}));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.txtK->Text(), "Cardiology");
    EXPECT_EQ(hub.txtChapter->Text(), "Cardiology");
    EXPECT_TRUE(hub.staCount->Text().startsWith("Cardiology has 2 questions."));
    EXPECT_EQ(hub.txtLastScore->Text(), "85");
    // The plain high-score caption has no trailing blank, unlike the new-high-score caption.
    EXPECT_EQ(hub.lblScore->Text(), "High Score -->");
    EXPECT_TRUE(hub.lblPercent->Visible());
    // The list highlights the chapter the stored session chose.
    EXPECT_EQ(hub.List1->Text(), "Cardiology");
}

TEST_F(HubTest, ClosingByTheCloseBoxEndsThisHubAndTheNextTouchOpensAFreshOne)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    // The pointer is not used after FlushClosed.
    frmContents* first = &Hub();
    // This choice is never stored, so the second hub opens on "All" again.
    first->txtK->SetText("Anatomy");
    first->Close();
    EXPECT_FALSE(fw::IsOpen<frmContents>());
    EXPECT_TRUE(fw::QuitRequested()) << "no test on screen: closing the hub ends the program";
    fw::ResetQuit(); // as if a test window had still been open
    // Flushing removes the closed hub, so the next Hub() call gives a new one.
    fw::registry::FlushClosed();
    frmContents& second = Hub();
    EXPECT_EQ(second.txtK->Text(), "All");
    // One chapter row proves the new hub read the bank again, and the title check proves the
    // suffix was not added twice.
    EXPECT_EQ(second.List1->ListCount(), 1);
    EXPECT_TRUE(second.Title().endsWith("Apple Version - Normal")) << "the suffix is added once per opening";
}

} // namespace
} // namespace hub_test
