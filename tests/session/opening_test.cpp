// Opening the test window on a chapter, on the whole bank and on a chapter
// without questions.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"

#include <QFile>

namespace session_test {
namespace {

using Opening = SessionTest;

// Checks visibility only; where it matters, the tests check whether an item is enabled separately.
bool ItemShown(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
{
    return w.Menu(item)->Visible();
}

// The clock's long date and time are pinned before opening so lblDate and lblTime can be compared
// word for word.
TEST_F(Opening, ShowsTheChaptersFirstQuestionWithTheCountersAtZero)
{
    Clock().SetLongDate("Sunday, 13 December 2026");
    Clock().SetLongTime("08:15:00 UTC");
    frmMain& w = OpenTest("Alpha");

    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    EXPECT_EQ(w.txtA->Text(), "Alpha question 1 A");
    EXPECT_EQ(w.txtAnswer->Text(), "A");
    EXPECT_EQ(w.txtChapter->Text(), "Alpha");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    EXPECT_EQ(w.txtCall->Text(), "1");
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtCount->Text(), "4");
    // txtCount is the chapter's 4 questions and txtSqlCall the bank's 6, which are Alpha's 4 plus
    // Beta's 2.
    EXPECT_EQ(w.txtSqlCall->Text(), "6");
    EXPECT_EQ(w.txtKey->Text(), "1");
    EXPECT_EQ(w.lblX->Text(), "");
    // All four tallies start at zero, and the control's name in the message tells which one
    // failed.
    for (fw::TextEdit* count : {w.txtCount1, w.txtCorrect, w.txtIncorrect, w.txtScore})
        EXPECT_EQ(count->Text(), "0") << count->Name().toStdString();
    // The progress bar spans the chapter's question count, 4.
    EXPECT_EQ(w.ProgressBar1->Maximum(), 4);
    EXPECT_EQ(w.lblDate->Text(), "Sunday, 13 December 2026");
    EXPECT_EQ(w.lblTime->Text(), "08:15:00 UTC");
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    EXPECT_EQ(w.Timer1->Mode(), fw::Timer::kMultiple);
    EXPECT_EQ(w.txtOption->Text(), "Use Answer Button");
    EXPECT_EQ(w.txtCloneTell->Text(), "");
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(w.cmdTransfer->Visible());
    EXPECT_FALSE(w.cmdSave2->Visible());
    EXPECT_FALSE(w.recTextColor->Visible());
    EXPECT_FALSE(w.Timer8->Running());
    EXPECT_TRUE(w.Visible());
    // A normal opening shows no message box.
    EXPECT_TRUE(Modal().Shown().empty());
}

// cmb1 holds its design row followed by each chapter. ListIndex 0 shows that the design row stays
// chosen rather than the opened chapter.
TEST_F(Opening, FillsTheChapterPopupAndKeepsItsDesignRowChosen)
{
    frmMain& w = OpenTest("Alpha");
    QStringList rows;
    for (int i = 0; i < w.cmb1->ListCount(); ++i)
        rows << w.cmb1->List(i);
    EXPECT_EQ(rows, QStringList({"List Of Chapters", "Alpha", "Beta"}));
    EXPECT_EQ(w.cmb1->ListIndex(), 0);
}

// A chapter typed in mixed case still opens Alpha's 4 questions.
TEST_F(Opening, MatchesTheChapterWithoutRegardToCase)
{
    frmMain& w = OpenTest("aLPHA");
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
}

// Beta's questions are renamed to a name with apostrophes and the bank is rewritten. Finding both
// of its 2 questions shows that the quotes are taken as part of the name.
TEST_F(Opening, AChapterNameWithAQuoteIsFoundLikeAnyOther)
{
    db::BankContent bank = FixtureBank();
    for (db::BankQuestion& q : bank.questions)
        if (q.chapter == "Beta")
            q.chapter = "O'Brien's Rules";
    WriteBank(bank);
    frmMain& w = OpenTest("O'Brien's Rules");
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(w.txtChapter->Text(), "O'Brien's Rules");
}

// For "All", txtCount matches txtSqlCall at 6. Only the bank-wide renumber item is offered, while
// per-chapter renumbering, review mode and the bar3 separator are hidden.
TEST_F(Opening, TheWholeBankIsTheTestAndOffersRenumberingTheBank)
{
    frmMain& w = OpenTest("All");
    EXPECT_EQ(w.txtCount->Text(), "6");
    EXPECT_EQ(w.txtCount->Text(), w.txtSqlCall->Text());
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::RenumberDatabase));
    EXPECT_TRUE(w.Menu(TestWindowMenu::RenumberDatabase)->Enabled());
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::RenumberQuestions));
    EXPECT_FALSE(w.Menu(TestWindowMenu::RenumberQuestions)->Enabled());
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::OptionsReviewMode));
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::bar3));
}

// A chapter shows the opposite set of items. The lock item stays hidden because the window opens
// locked.
TEST_F(Opening, AChapterOffersRenumberingItsQuestionsAndReview)
{
    frmMain& w = OpenTest("Beta");
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::RenumberDatabase));
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::RenumberQuestions));
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::OptionsReviewMode));
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::bar3));
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::QuestionsLockQuestions));
}

// Only question 1 has a Picture and a Teach entry, so just those two buttons appear, while the
// video button and mov1 stay hidden.
TEST_F(Opening, ShowsTheMediaButtonsOfTheFirstQuestionOnly)
{
    SetColumn("Alpha question 1", "Picture", "card.jpg");
    SetColumn("Alpha question 1", "Teach", "Remember the card.");
    frmMain& w = OpenTest("Alpha");
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.cmdTeach2->Visible());
    EXPECT_FALSE(w.mov1->Visible());
}

TEST_F(Opening, TakesTheStoredTypeIntoTheTypePanelAndTheTextAreas)
{
    SetSetting("fontmain", "Courier");
    SetSetting("fontbold", "18");
    // The colour is stored as the decimal value of 0x336699 and is expected back as RGB 0x33,
    // 0x66, 0x99.
    SetSetting("backcolor", QString::number(0x336699));
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtFont->Text(), "Courier");
    EXPECT_EQ(w.txtFontSize->Text(), "18");
    EXPECT_EQ(w.recTextColor->FillColor(), QColor(0x33, 0x66, 0x99));
    for (fw::RectControl* area : {static_cast<fw::RectControl*>(w.txtQuestion), static_cast<fw::RectControl*>(w.txtD),
                                  static_cast<fw::RectControl*>(w.txtNotes)}) {
        // The size is the resizing kit's once the window is laid out after opening.
        EXPECT_EQ(area->TextFont(), "Courier");
        EXPECT_EQ(area->TextColor(), QColor(0x33, 0x66, 0x99));
    }
}

// Another program marks rows 1 and 2 as a killed test would leave them. Opening clears both marks,
// so two right picks then tally 2/0/2/100 with exactly 2 rows marked.
TEST_F(Opening, ClearsTheMarksOfATestThatWasNeverLeftSoEveryAnswerCounts)
{
    SetSetting("state", "Bypass Answer Button");
    ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "UPDATE Mark SET XX = 'X' WHERE ID IN (1, 2)")); // a test killed after two answers
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_EQ(w.lblX->Text(), "");

    Pick(w, 'A');
    // In Bypass mode, Next followed by Wait(1) lets the window reach question 2 before the second
    // pick, whose right answer is B.
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'B');
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");
    EXPECT_EQ(MarkedCount(), 2);
}

// What the opening arranges for the answer mode stored in Settings1.state.
struct StoredMode {
    // The value stored in Settings1.state, which txtOption must show after opening.
    const char* state;
    // Whether the menu item for each answer mode is shown after opening.
    bool userItem, bypassItem, turboItem, dontTellItem;
    // Whether cmdAnswer2, cmdCheat and the grp1 score box are visible.
    bool answerButton, cheat, scoreBox;
    bool allOptionAreas; // false: only the correct one
};
using test_support::PrintTo;

class OpeningInMode : public SessionTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(OpeningInMode, ArrangesTheItemsAndButtons)
{
    const StoredMode& m = GetParam();
    SetSetting("state", m.state);
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtOption->Text(), m.state);
    EXPECT_EQ(ItemShown(w, TestWindowMenu::mnuUserAnswerButton), m.userItem);
    EXPECT_EQ(ItemShown(w, TestWindowMenu::mnuBipassAnswerButton), m.bypassItem);
    EXPECT_EQ(ItemShown(w, TestWindowMenu::OptionsTurboAnswer), m.turboItem);
    EXPECT_EQ(ItemShown(w, TestWindowMenu::OptionsDontTell), m.dontTellItem);
    // The Show Correct item is shown whatever the mode.
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::OptionShowCorrect));
    EXPECT_EQ(w.cmdAnswer2->Visible(), m.answerButton);
    EXPECT_EQ(w.cmdCheat->Visible(), m.cheat);
    EXPECT_EQ(w.grp1->Visible(), m.scoreBox);
    EXPECT_TRUE(w.txtA->Visible()); // the first answer is A
    // txtA is always visible here; txtB, txtC and txtD follow allOptionAreas.
    for (fw::RectControl* area : {w.txtB, w.txtC, w.txtD})
        EXPECT_EQ(area->Visible(), m.allOptionAreas) << area->Name().toStdString();
}

// Each known mode hides its own menu item. Only Use Answer Button shows cmdAnswer2, Don't Tell
// hides the score box, and Show Only Correct hides the wrong option areas. An unknown value keeps
// the window as built, which the Show Only Correct row's comment describes, except that all option
// areas stay visible.
INSTANTIATE_TEST_SUITE_P(
    StoredModes, OpeningInMode,
    ::testing::Values(StoredMode{"Use Answer Button", false, true, true, true, true, false, true, true},
                      StoredMode{"Bypass Answer Button", true, false, true, true, false, false, true, true},
                      StoredMode{"Turbo-Answer", true, true, false, true, false, false, true, true},
                      StoredMode{"Don't Tell Me How I'm Doing", true, true, true, false, false, true, false, true},
                      // As the window was built: every item, the Answer button hidden, Cheat shown.
                      StoredMode{"Show Only Correct Answer", true, true, true, true, false, true, true, false},
                      StoredMode{"no such mode", true, true, true, true, false, true, true, true}));

// A chapter that is listed but has no questions.
class EmptyChapter : public SessionTest {
protected:
    frmMain& OpenEmpty()
    {
        // Gamma is listed in Chapters with no Questions rows, so opening it finds a count of 0.
        Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Gamma', '')");
        return OpenTest("Gamma");
    }
};

// An empty chapter opens unlocked in add mode with its fields editable and Timer8 running, and no
// offer has been shown yet.
TEST_F(EmptyChapter, OpensTheCardForTheFirstQuestion)
{
    frmMain& w = OpenEmpty();
    EXPECT_EQ(w.txtChapter->Text(), "Gamma");
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.txtQuestion->Text(), "");
    // Unlocked, then New pressed: the card waits for the new question.
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_TRUE(w.AddMode);
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.txtAnswer->Visible());
    for (fw::TextEdit* field : {static_cast<fw::TextEdit*>(w.txtQuestion), static_cast<fw::TextEdit*>(w.txtA),
                                static_cast<fw::TextEdit*>(w.txtNotes), static_cast<fw::TextEdit*>(w.txtAnswer),
                                static_cast<fw::TextEdit*>(w.txtLevel)})
        EXPECT_FALSE(field->ReadOnly()) << field->Name().toStdString();
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::QuestionsLockQuestions));
    EXPECT_TRUE(w.Timer8->Running());
    EXPECT_TRUE(Modal().Shown().empty()) << "the offer waits until the window is open";
}

TEST_F(EmptyChapter, NoGoesBackToTheHubAndClosesTheTest)
{
    OpenEmpty();
    // The hub is hidden first so that seeing it visible afterwards proves No brought it back.
    // AnswerNo is set before Wait so the offer, shown once as a question with no title, is
    // answered as it appears.
    Hub().Hide();
    Modal().AnswerNo();
    Wait(10);
    ASSERT_EQ(Modal().Shown().size(), 1u);
    const fw::ModalRecord& offer = Modal().Shown()[0];
    EXPECT_EQ(offer.text, "There are no questions in Chapter Gamma, would you like to add some?");
    EXPECT_TRUE(fw::IsQuestion(offer.buttons));
    EXPECT_EQ(offer.title, "");
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
}

// After Yes, the window stays on the blank New card and Timer8 stops. The second Wait confirms
// that no further offer follows.
TEST_F(EmptyChapter, YesKeepsTheBlankCardOpen)
{
    frmMain& w = OpenEmpty();
    Modal().AnswerYes();
    Wait(10);
    EXPECT_EQ(Modal().Shown().size(), 1u);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_FALSE(w.Timer8->Running());
    Wait(10);
    EXPECT_EQ(Modal().Shown().size(), 1u) << "the offer comes once";
}

// With every question removed, the offer for the whole bank names the chapter "All".
TEST_F(EmptyChapter, AnEmptyBankNamesAll)
{
    db::BankContent bank = FixtureBank();
    bank.questions.clear();
    WriteBank(bank);
    OpenTest("All");
    Modal().AnswerNo();
    Wait(10);
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"There are no questions in Chapter All, would you like to add some?"}));
}

TEST_F(Opening, WithoutItsDatabaseSaysSoAndEndsTheProgram)
{
    // The hub opens before the file is removed, so the program is already running when the
    // database disappears. Opening the test then reports it as moved or deleted and asks to quit.
    Hub();
    ASSERT_TRUE(QFile::remove(DatabasePath()));
    fw::Dispatch([] { fw::Win<frmMain>(); });
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    // Gone while the program ran: told as moved away, not as never installed.
    EXPECT_TRUE(Modal().MessageTexts().front().contains("was moved or deleted from that path while this program was "
                                                        "running"))
        << Modal().MessageTexts().front().toStdString();
    EXPECT_TRUE(fw::QuitRequested());
}

// Damage that leaves the schema readable used to read as a chapter without
// questions, with the offer to add some. A chapter's test counts the bank;
// the whole bank's reads it.
class DamagedBank : public SessionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedBank, IsToldAsDamagedNotOfferedAsAnEmptyChapter)
{
    Hub();
    // The Questions table's page is damaged while the schema stays readable. The
    // ExpectedDbFailures guard covers the failing select until the end of the test.
    ASSERT_TRUE(test_support::DamageTablePage(DatabasePath(), "Questions"));
    test_support::ExpectedDbFailures reading; // the damaged page fails the test window's select
    fw::Dispatch([this] { OpenTest(QString::fromLatin1(GetParam())); });
    Wait(10);
    // The single message is the abort line, a CR, and the damage notice naming the database path,
    // rather than the offer to add questions.
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"Cannot open the database.  Aborting." + fw::CR() + "The question database " +
                          DatabasePath() + " is damaged."});
    EXPECT_TRUE(fw::QuitRequested());
}

// Both a chapter test and the whole-bank test must report the damage.
INSTANTIATE_TEST_SUITE_P(ChapterAndWholeBank, DamagedBank, ::testing::Values("Alpha", "All"));

} // namespace
} // namespace session_test
