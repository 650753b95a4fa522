// Standing on a position of a newly read set: the card, the marks cursor, the
// position label and the progress bar name the same question, never past the
// last row.
#include "tests/support/same_question_door.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

namespace session_test {
namespace {

using Reloads = SessionTest;

// With Alpha's four rows, a position inside 1 to 4 is shown as asked, 9 is clamped to 4, and 0 or
// -2 is clamped to 1. Every view is then checked against the clamped position, not the asked one.
TEST_F(Reloads, ShowPositionClampsToTheRowsAndKeepsTheCursorsTogether)
{
    frmMain& w = OpenTest("Alpha");
    struct Case {
        int asked;
        int shown;
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{4, 4}, Case{9, 4}, Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(c.asked);
        w.ShowPosition(c.asked);
        const QString position = QString::number(c.shown);
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question " + position);
        EXPECT_EQ(w.txtSet->Text(), position);
        EXPECT_EQ(w.txtKey->Text(), position) << "the marks cursor stands on the same position";
        EXPECT_EQ(w.ProgressBar1->Value(), c.shown);
        // The bar's maximum stays at the row count, 4, whatever position was asked.
        EXPECT_EQ(w.ProgressBar1->Maximum(), 4);
    }
}

TEST_F(Reloads, ReloadingReadsTheRowsAfreshFromTheFirst)
{
    frmMain& w = OpenTest("Alpha");
    // Standing on the last row first means the reload's return to position 1 is a real move.
    // Changing option A in the bank behind the open set shows that the rows are read again and not
    // kept.
    w.cmdLast->Push();
    SetColumn("Alpha question 1", "A", "changed meanwhile");
    w.ReloadChapter();
    EXPECT_EQ(w.txtA->Text(), "changed meanwhile");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1");
    EXPECT_EQ(w.ProgressBar1->Value(), 1);

    // Following the "all" row reads the whole bank: Alpha's four rows and Beta's two, six in all.
    // Following Beta afterwards reads its two rows, and the bar's maximum follows the new count.
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "all")));
    w.ReloadDatabase();
    EXPECT_EQ(w.Questions().RecordCount(), 6) << "\"All\" in any case stands for the whole bank";
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "Beta")));
    w.ReloadDatabase();
    EXPECT_EQ(w.Questions().RecordCount(), 2);
    EXPECT_EQ(w.ProgressBar1->Maximum(), 2);
}

TEST_F(Reloads, AnEmptySetStandsOnPositionOneWithABlankCard)
{
    frmMain& w = OpenTest("Alpha");
    // A chapter name that matches no row gives an empty set. The label still reads 1 while the
    // bar's maximum is 0.
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "No such chapter")));
    w.ReloadChapter();
    EXPECT_EQ(w.txtQuestion->Text(), "");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 0);
}

} // namespace
} // namespace session_test
