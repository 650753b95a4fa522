// Delete and the Renumber items: the chapter numbered 1..n in stored order,
// Call unique across the bank, the card back on the same position, and an
// emptied chapter's offer.
#include "tests/support/same_question_door.h"
#include "tests/support/selected_rows.h"
#include "editing_fixture.h"
#include "tests/support/case_printer.h"

#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

namespace editing_test {
namespace {

using DeleteAndRenumber = EditingTest;

// The confirmation text as the delete raises it, trailing space included; every check compares the
// message list exactly, so the space must stay.
const QString kAsk = "Do you really want to delete this question? ";

// Stands on a position of the loaded chapter as the moves leave it.
void StandAt(frmMain& w, int position)
{
    // Positions count from 1 in the loaded set, as the cases show: Alpha holds four questions, and
    // position 4 is its last.
    w.ShowPosition(position);
}

// One delete: the position stood on before the push, the question text the card must show
// afterwards, and the position it must then report.
struct DeleteCase {
    int position;
    const char* shownAfter;
    int positionAfter;
};
using test_support::PrintTo;

class DeleteAt : public EditingTest, public ::testing::WithParamInterface<DeleteCase> {};

// Alpha starts with four questions and the bank with six, Alpha's first. With case {4, "Alpha
// question 3", 3}, the last of four goes, so the card falls back to the new last position, 3. With
// {2, "Alpha question 3", 2}, the next question moves up into position 2.
TEST_P(DeleteAt, TheChapterIsNumberedAgainAndThePositionKept)
{
    const DeleteCase c = GetParam();
    frmMain& w = OpenUnlocked("Alpha");
    StandAt(w, c.position);
    // Read before the push, because the card shows another question once the delete is done.
    const QString deleted = w.txtQuestion->Text();
    // Queued before the push, so the modal confirmation raised inside the push finds its answer.
    Modal().AnswerYes();
    w.cmdDelete->Push();

    EXPECT_EQ(Modal().MessageTexts(), QStringList{kAsk});
    EXPECT_FALSE(ChapterColumn("Alpha", "Question").contains(deleted));
    // Numbers(3) is "1","2","3": the three questions left are numbered again with no gap where the
    // deleted one stood.
    EXPECT_EQ(ChapterColumn("Alpha", "QNUM"), Numbers(3));
    // Beta's two rows keep 5 and 6, the Call values after Alpha's four, although Alpha lost a row.
    EXPECT_EQ(ChapterColumn("Beta", "Call"), QStringList({"5", "6"})) << "other chapters keep their bank numbers";
    const QStringList calls = BankColumn("Call");
    // A set drops repeats, so its size equals the list's only when no Call value occurs twice.
    EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), calls.size()) << "Call stays unique";

    EXPECT_EQ(w.txtQuestion->Text(), c.shownAfter);
    // The set position and the key box both report the same position after the delete.
    EXPECT_EQ(w.txtSet->Text(), QString::number(c.positionAfter));
    EXPECT_EQ(w.txtKey->Text(), QString::number(c.positionAfter));
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_TRUE(fw::IsOpen<frmMain>());
}

// The cases cover the first, a middle and the last position of the chapter.
INSTANTIATE_TEST_SUITE_P(Positions, DeleteAt,
                         ::testing::Values(DeleteCase{1, "Alpha question 2", 1}, DeleteCase{2, "Alpha question 3", 2},
                                           DeleteCase{4, "Alpha question 3", 3}));

// With No, the whole bank's Question column is compared, not just Alpha's, and the card stays on
// question 2.
TEST_F(DeleteAndRenumber, NoChangesNothing)
{
    frmMain& w = OpenUnlocked("Alpha");
    StandAt(w, 2);
    const QStringList before = BankColumn("Question");
    Modal().AnswerNo();
    w.cmdDelete->Push();
    EXPECT_EQ(BankColumn("Question"), before);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

// The drill holds Alpha's QNUM 1 and 3, so position 2 is question 3. The delete renumbers all of
// Alpha (1..3), while the drill keeps only its other question, so the card shows question 1 with
// its QNUM 1.
TEST_F(DeleteAndRenumber, DeletingFromADrillLeavesTheWholeChapterNumberedAndTheDrillOn)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Alpha' AND QNUM IN ('1', '3')"),
                    frmMain::QuestionSet::Other());
    StandAt(w, 2);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(ChapterColumn("Alpha", "Question"),
              QStringList({"Alpha question 1", "Alpha question 2", "Alpha question 4"}));
    EXPECT_EQ(ChapterColumn("Alpha", "QNUM"), Numbers(3));
    EXPECT_EQ(w.Questions().RecordCount(), 1) << "the drill, less the question deleted";
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the drill's last question now";
    EXPECT_EQ(w.txtQNUM->Text(), "1");
}

// The drill holds one question. Deleting it empties the drill, and because the chapter still has
// three questions, they are loaded again instead of the offer to add some.
TEST_F(DeleteAndRenumber, DeletingADrillsLastQuestionBringsBackTheChapterWithoutAnOffer)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Alpha' AND QNUM = '3'"),
                    frmMain::QuestionSet::Other());
    StandAt(w, 1);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    // Drops the messages recorded so far, so the check below sees only the dialogs raised by the
    // delete.
    Modal().ClearRecord();
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to delete this question? "});
    EXPECT_EQ(w.Questions().RecordCount(), 3) << "the chapter, which still holds questions";
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
}

// Beta is cut down to one question before opening, so one delete empties the chapter and raises
// the offer to add some.
class LastQuestion : public EditingTest {
protected:
    frmMain& DeleteTheOnlyQuestion(bool addSome)
    {
        Db().SQLExecute("DELETE FROM Questions WHERE Chapter = 'Beta' AND QNUM = '2'");
        frmMain& w = OpenUnlocked("Beta");
        // Two answers are queued in order: the first for the delete's confirmation, the second for
        // the offer that follows it.
        Modal().AnswerYes();
        if (addSome)
            Modal().AnswerYes();
        else
            Modal().AnswerNo();
        // The hub is hidden first, so a Visible hub in the No test shows that the delete brought
        // it back.
        Hub().Hide();
        w.cmdDelete->Push();
        EXPECT_EQ(Modal().MessageTexts(),
                  QStringList({kAsk, "There are no questions in Chapter Beta, would you like to add some?"}));
        EXPECT_TRUE(ChapterColumn("Beta", "Question").isEmpty());
        return w;
    }
};

TEST_F(LastQuestion, YesOpensANewQuestionOfThatChapter)
{
    frmMain& w = DeleteTheOnlyQuestion(true);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.txtChapter->Text(), "Beta");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    EXPECT_TRUE(w.cmdSave->Enabled());
}

TEST_F(LastQuestion, NoGoesBackToTheHub)
{
    DeleteTheOnlyQuestion(false);
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
}

// The whole bank is loaded while Beta is unlocked. In ID order the six rows are Alpha 1-4 then
// Beta 1-2, so position 5 is Beta question 1. After its delete, five rows remain and position 5
// holds Beta question 2. Only the confirmation appears, with no offer for a chapter.
TEST_F(DeleteAndRenumber, UnderTheWholeBankTheBankIsShownAndNoChapterAllOffered)
{
    frmMain& w = OpenUnlocked("Beta");
    test_support::SameQuestionDoor::FollowChapter(w, 
        test_support::Value(chapters::RowNamed(w.ZelD, "All"))); // a random test of the whole bank loaded while Beta was unlocked
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions"), frmMain::QuestionSet::Other());
    StandAt(w, 5);
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kAsk});
    EXPECT_EQ(ChapterColumn("Beta", "Question"), QStringList{"Beta question 2"});
    EXPECT_EQ(ChapterColumn("Beta", "QNUM"), QStringList{"1"});
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(w.txtSet->Text(), "5");
}

// Only row ID 1 is left, so this delete empties the whole bank. No offer to add questions to a
// chapter named All appears; the window closes and the hub shows.
TEST_F(DeleteAndRenumber, DeletingTheBanksLastQuestionUnderAllGoesBackToTheHub)
{
    Db().SQLExecute("DELETE FROM Questions WHERE ID > 1");
    frmMain& w = OpenUnlocked("Alpha");
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "All")));
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions"), frmMain::QuestionSet::Other());
    StandAt(w, 1);
    Modal().AnswerYes();
    Hub().Hide();
    w.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kAsk}) << "no chapter named All is offered";
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
}

// A trigger made after the window opened aborts every delete on Questions. The push then shows two
// messages, the confirmation and one more, and Alpha keeps its four rows numbered 1..4, the card
// still on question 2.
TEST_F(DeleteAndRenumber, AFailedDeleteIsToldAndTheQuestionStaysShown)
{
    frmMain& w = OpenUnlocked("Alpha");
    StandAt(w, 2);
    test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE DELETE ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Modal().AnswerYes();
    {
        // The guard's scope is only the push, so the expected database failure is accepted there
        // and nowhere else.
        test_support::ExpectedDbFailures expected;
        w.cmdDelete->Push();
    }
    ASSERT_EQ(Modal().MessageTexts().size(), 2);
    EXPECT_EQ(ChapterColumn("Alpha", "QNUM"), Numbers(4));
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.Questions().RecordCount(), 4);
}

// Questions 1 and 4 both get QNUM 9 first, and the drill holds only IDs 3 and 4. Renumbering still
// numbers all four Alpha rows 1..4, leaves Beta at 1..2, and reloads the whole chapter onto QNUM
// 1.
TEST_F(DeleteAndRenumber, RenumberingADrilledSubsetNumbersTheWholeChapterUniquely)
{
    SetColumn("Alpha question 1", "QNUM", "9");
    SetColumn("Alpha question 4", "QNUM", "9");
    frmMain& w = OpenUnlocked("Alpha");
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Alpha' AND ID IN (3, 4)"),
                    frmMain::QuestionSet::Other());
    w.ShowPosition(1);
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::RenumberQuestions));
    EXPECT_EQ(ChapterColumn("Alpha", "QNUM"), Numbers(4));
    EXPECT_EQ(ChapterColumn("Beta", "QNUM"), Numbers(2));
    EXPECT_EQ(w.Questions().RecordCount(), 4) << "the chapter is read afresh";
    EXPECT_EQ(w.txtQNUM->Text(), "1");
}

// Alpha question 2 is given a Call of 1 and Beta question 1 an empty Call. Renumbering the
// database sets Call to 1..6 in ID order and leaves every QNUM as it was; the window then holds
// all six rows at position 1.
TEST_F(DeleteAndRenumber, RenumberDatabaseNumbersTheWholeBankInStoredOrder)
{
    SetColumn("Alpha question 2", "Call", "1");
    SetColumn("Beta question 1", "Call", "");
    frmMain& w = OpenTest("All");
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Beta'"), frmMain::QuestionSet::Other());
    // Kept from before the menu choice, to show that the chapter numbers were not touched.
    const QStringList qnums = BankColumn("QNUM");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::RenumberDatabase));
    EXPECT_EQ(BankColumn("Call"), Numbers(6));
    EXPECT_EQ(BankColumn("QNUM"), qnums) << "chapter numbers untouched";
    EXPECT_EQ(w.Questions().RecordCount(), 6);
    EXPECT_EQ(w.txtSet->Text(), "1");
}

} // namespace
} // namespace editing_test
