// New and Save: the blank card numbered after its chapter and the bank, the
// answer check, the inserted row's columns and the card after Save.
#include "tests/support/same_question_door.h"
#include "tests/support/selected_rows.h"
#include "editing_fixture.h"

#include "framework/windows.h"

namespace editing_test {
namespace {

using NewQuestion = EditingTest;

// Fills the blank card as a user types it.
void FillCard(frmMain& w, const QString& text, const QString& answer)
{
    // Blanks around the question, option A and the notes let Save's trimming be checked.
    TypeText(w.txtQuestion, "  " + text + " ");
    TypeText(w.txtA, text + " A ");
    TypeText(w.txtB, text + " B");
    TypeText(w.txtC, text + " C");
    TypeText(w.txtD, text + " D");
    TypeText(w.txtNotes, text + " notes ");
    TypeText(w.txtAnswer, answer);
}

TEST_F(NewQuestion, NewNumbersTheBlankCardAfterTheChapterAndTheBank)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.txtImage->SetText("previous.jpg");
    w.cmdNew->Push();
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.txtChapter->Text(), "Alpha");
    // With the fixture's data, QNUM 5 follows Alpha's highest number and Call 7 follows the bank's
    // highest Call. The count shows Alpha's four questions.
    EXPECT_EQ(w.txtQNUM->Text(), "5");
    EXPECT_EQ(w.txtCall->Text(), "7");
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(w.txtSqlCall->Text(), "6");
    for (const fw::TextEdit* field : {static_cast<fw::TextEdit*>(w.txtQuestion), static_cast<fw::TextEdit*>(w.txtA),
                                      static_cast<fw::TextEdit*>(w.txtD), static_cast<fw::TextEdit*>(w.txtAnswer),
                                      static_cast<fw::TextEdit*>(w.txtNotes)})
        EXPECT_EQ(field->Text(), "") << field->Name().toStdString();
    // A blank card starts with level 2 and R in the Remember box.
    EXPECT_EQ(w.txtLevel->Text(), "2");
    EXPECT_EQ(w.txtRemember->Text(), "R");
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_FALSE(w.cmdSave2->Visible());
    // Until the first keystroke the card can still be left, for example with Next.
    EXPECT_TRUE(w.cmdNext->Enabled()) << "moving on stays possible until the first change";

    // One typed character disables every move and Exit, so the typed card can only be saved.
    TypeText(w.txtQuestion, "G");
    for (const fw::RectControl* held : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        EXPECT_FALSE(held->Enabled()) << held->Name().toStdString();
    EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdSave2->Visible());
}

TEST_F(NewQuestion, SaveInsertsTheTrimmedCardAndShowsItLastInItsChapter)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNew->Push();
    FillCard(w, "Gamma ray", "c");
    w.txtTeach->SetText("left from before");
    w.cmdSave->Push();

    EXPECT_TRUE(Modal().MessageTexts().isEmpty());
    const QString q = "Gamma ray";
    EXPECT_EQ(Column(q, "A"), "Gamma ray A");
    // A lower-case letter answer is stored as an upper-case letter.
    EXPECT_EQ(Column(q, "Answer"), "C") << "the letter is stored upper-case";
    EXPECT_EQ(Column(q, "QNUM"), "5");
    EXPECT_EQ(Column(q, "Call"), "7");
    EXPECT_EQ(Column(q, "Chapter"), "Alpha");
    EXPECT_EQ(Column(q, "Memo"), "Gamma ray notes");
    // The level typed as 2 is stored in the FF column.
    EXPECT_EQ(Column(q, "FF"), "2");
    EXPECT_EQ(Column(q, "Remember"), "R");
    // The teach text "left from before" is not stored, so the new row's Teach column stays empty,
    // like the other extra columns.
    for (const char* empty : {"Teach", "Picture", "Video", "X", "Elephant", "E", "Snoop", "XX"})
        EXPECT_EQ(Column(q, empty), "") << empty;

    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_FALSE(w.AddMode);
    EXPECT_EQ(w.txtQuestion->Text(), q);
    // After Save, count, set and SqlCall each grow by one: Alpha's four questions become five, and
    // the new question is shown last.
    EXPECT_EQ(w.txtCount->Text(), "5");
    EXPECT_EQ(w.txtSet->Text(), "5");
    EXPECT_EQ(w.txtSqlCall->Text(), "7");
    // txtTemp keeps the notes as typed, with their trailing blank.
    EXPECT_EQ(w.txtTemp->Text(), "Gamma ray notes ");
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_FALSE(w.cmdSave->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());
    EXPECT_TRUE(w.cmdSave2->Visible() && w.cmdSave2->Enabled());
    for (const fw::RectControl* move : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        EXPECT_TRUE(move->Enabled()) << move->Name().toStdString();
    EXPECT_TRUE(w.cmdTeach->Visible());
    EXPECT_TRUE(w.cmdSpell->Visible());

    // The next New reuses those notes and numbers the card 6 and 8, one past the question just
    // saved.
    w.cmdNew->Push();
    EXPECT_EQ(w.txtNotes->Text(), "Gamma ray notes ") << "the next new question starts with these notes";
    EXPECT_EQ(w.txtQNUM->Text(), "6");
    EXPECT_EQ(w.txtCall->Text(), "8");
}

TEST_F(NewQuestion, ABlankAnswerIsRefusedAndTheCardKeptAsTyped)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNew->Push();
    // Both an empty string and a single space are refused as answers.
    for (const QString& blank : {QString(), QString(" ")}) {
        SCOPED_TRACE(blank.size());
        Modal().ClearRecord();
        FillCard(w, "Unanswered", blank);
        w.cmdSave->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Please enter a letter answer in the answer box."});
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_TRUE(w.AddMode);
        EXPECT_EQ(w.txtQuestion->Text(), "  Unanswered ");
        // The refused card writes no row.
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT ID FROM Questions WHERE Question = 'Unanswered'")).RecordCount(), 0);
    }
}

TEST_F(NewQuestion, ADrilledSetIsNumberedAfterTheWholeChapter)
{
    frmMain& w = OpenUnlocked("Alpha");
    // Only two of the chapter's four questions loaded, as a drill leaves it.
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Alpha' AND QNUM IN ('2', '3')"),
                    frmMain::QuestionSet::Other());
    w.ShowPosition(1);
    w.cmdNew->Push();
    // The count shows the 2 loaded questions, but QNUM comes from the whole chapter, so it is 5.
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(w.txtQNUM->Text(), "5") << "a number the chapter has not given yet";
    FillCard(w, "After the drill", "A");
    w.cmdSave->Push();
    EXPECT_EQ(ChapterColumn("Alpha", "QNUM"), Numbers(5));
    // After Save the whole chapter is reloaded: the four old questions and the new one.
    EXPECT_EQ(w.Questions().RecordCount(), 5) << "Save shows the whole chapter";
    EXPECT_EQ(w.txtQuestion->Text(), "After the drill");
}

TEST_F(NewQuestion, CallFollowsTheHighestNumberOfTheBank)
{
    // Raising one Call to 40 makes the next Call 41, one past the highest, and not one past the
    // number of questions.
    SetColumn("Beta question 2", "Call", "40");
    frmMain& w = OpenUnlocked("Beta");
    w.cmdNew->Push();
    EXPECT_EQ(w.txtCall->Text(), "41") << "a gap in the bank's numbers never gives a number twice";
}

TEST_F(NewQuestion, SavingUnderTheWholeBankShowsTheBankWithTheNewQuestion)
{
    frmMain& w = OpenUnlocked("Beta");
    // FollowChapter switches the window to the chapter row named All while Beta stays the unlocked
    // chapter.
    test_support::SameQuestionDoor::FollowChapter(w, 
        test_support::Value(chapters::RowNamed(w.ZelD, "All"))); // a random test of the whole bank loaded while Beta was unlocked
    w.cmdNew->Push();
    FillCard(w, "Bank wide", "D");
    w.cmdSave->Push();
    EXPECT_EQ(Column("Bank wide", "Chapter"), "Beta");
    // 7 rows means the whole bank, the new row included, and the row is stored under Beta.
    EXPECT_EQ(w.Questions().RecordCount(), 7) << "the whole bank, not a chapter named All";
    EXPECT_EQ(w.txtQuestion->Text(), "Bank wide");
    EXPECT_EQ(w.txtSet->Text(), "7");
}

TEST_F(NewQuestion, AnEmptyChapterOpensOnTheNewCardAndYesKeepsIt)
{
    // Gamma has a chapter row but no questions.
    Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Gamma', '')");
    frmMain& w = OpenTest("Gamma");
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    EXPECT_EQ(w.txtCall->Text(), "7");
    // The window opens on a blank card numbered 1 and asks a question. Yes, answered while
    // waiting, keeps the window open.
    Modal().AnswerYes();
    Wait(10);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    FillCard(w, "First of Gamma", "A");
    w.cmdSave->Push();
    EXPECT_EQ(ChapterColumn("Gamma", "Question"), QStringList{"First of Gamma"});
    EXPECT_EQ(w.txtCount->Text(), "1");
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
}

TEST_F(NewQuestion, AClickOnTheLabelWhileANewQuestionIsTypedDoesNothing)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNew->Push();
    ASSERT_EQ(w.lblState->Text(), "New");
    fw::EventArgs click;
    // A click on the state label while the card is New leaves it New and editable.
    w.lblState->Raise("MouseDown", click);
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_FALSE(w.txtQuestion->ReadOnly());

    // Locking from the menu while a card is typed makes the state Locked. The unsaved card stays
    // in AddMode, but Save and New are disabled.
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(w.AddMode) << "the typed card stays, unsaved";
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdNew->Enabled());
}

} // namespace
} // namespace editing_test
