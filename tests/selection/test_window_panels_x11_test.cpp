// The saved-sessions panel and the multi-chapter panel driven with the mouse
// and keys, from the hub's "Load Chapter" on, their results read back from
// the database.
#include "tests/support/selected_rows.h"
#include "selection_steps.h"
#include "tests/support/session_fixture.h"

#include "framework/controls.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

// Fixture that adds a list-row lookup and a per-bookmark count of Clone rows to SessionTest, so
// each test can read its results back from the database.
class TestWindowPanelsRoad : public SessionTest {
protected:
    // Scans the rows top down and returns the first whose cell in the given column equals the
    // text; on no match it records a non-fatal failure and returns -1, so the test goes on.
    static int RowOf(const fw::Listbox* list, const QString& text, int column = 0)
    {
        for (int row = 0; row < list->ListCount(); ++row)
            if (list->Cell(row, column) == text)
                return row;
        ADD_FAILURE() << "no list row " << text.toStdString();
        return -1;
    }
    int CloneRows(const QString& bookmark)
    {
        // COUNT(*) yields one row, so field 1 read as a number is the count, or 0 when the
        // bookmark has no rows.
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Clone WHERE Bookmark = ?", {bookmark})).IdxField(1).StringValue().toInt();
    }
};

TEST_F(TestWindowPanelsRoad, ASavedSessionClickedIsLoadedAndAnotherIsDeleted)
{
    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    // The two clones are expected to be stored under bookmarks 1 and 2, four rows each.
    user::Click(w.cmdClone);
    user::Click(w.cmdNext);
    user::Click(w.cmdClone);
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Cloning Operation Completed", "Cloning Operation Completed"}));
    EXPECT_EQ(CloneRows("1"), 4);
    EXPECT_EQ(CloneRows("2"), 4);
    // Back to question 1, so that loading session 1 can be seen to move the card.
    user::Click(w.cmdFirst);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");

    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    user::ClickRow(w.List2, RowOf(w.List2, "1"));
    ASSERT_TRUE(w.cmdLoad->Enabled());
    // Queued before the click, so the confirmation box that Load shows is answered Yes.
    Modal().AnswerYes();
    user::Click(w.cmdLoad);
    EXPECT_EQ(Modal().MessageTexts().back(), "Are you sure you would like to resume Saved Session 1? ");
    EXPECT_FALSE(w.CanRecall->Visible());
    // The card must show the Clone row of bookmark 1 whose Call equals its MarkLast, which here is
    // question 2.
    const QString marked =
        test_support::Rows(Db().SQLSelect("SELECT MarkLast FROM Clone WHERE Bookmark = '1'")).IdxField(1).StringValue();
    EXPECT_EQ(w.txtQuestion->Text(),
              test_support::Rows(Db().SQLSelect("SELECT Question FROM Clone WHERE Bookmark = '1' AND Call = ?", {marked}))
                  .IdxField(1)
                  .StringValue());
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");

    user::Click(w.cmdRecall);
    user::ClickRow(w.List2, RowOf(w.List2, "2"));
    ASSERT_TRUE(w.cmdDelete2->Enabled());
    Modal().AnswerYes();
    user::Click(w.cmdDelete2);
    EXPECT_EQ(Modal().MessageTexts().back(), "Do you really want to delete Session ID 2? ");
    // Deleting session 2 removes all of its rows, keeps session 1's four, and leaves one row in
    // the panel.
    EXPECT_EQ(CloneRows("2"), 0);
    EXPECT_EQ(CloneRows("1"), 4);
    EXPECT_EQ(w.List2->ListCount(), 1);
}

TEST_F(TestWindowPanelsRoad, AMultiChapterTestHoldsQuestionsOfTheChaptersDoubleClickedOnly)
{
    // Alpha is loaded first, but the test's questions may come only from the two chapters picked
    // below.
    WriteBank(test_support::Bank({{"Alpha", 5}, {"Bob's Notes", 3}, {"Gamma", 4}, {"Delta", 2}}));
    frmMain& w = LoadChapterByHand("Alpha");
    user::Key(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(w.canChapters->Visible());

    user::DoubleClickRow(w.List11, RowOf(w.List11, "Gamma"));
    user::DoubleClickRow(w.List11, RowOf(w.List11, "Delta"));
    EXPECT_EQ(w.txtCount2->Text(), "2");
    // Five are asked for; Gamma and Delta hold six together, so all five can come from them.
    user::Click(w.txtNum);
    user::Type("5");
    user::Click(w.cmdCreate);

    EXPECT_FALSE(w.canChapters->Visible());
    const QStringList loaded = selection_test::TestQuestions(w);
    EXPECT_EQ(loaded.size(), 5);
    // Each loaded question's Chapter column must name one of the two picked chapters.
    for (const QString& question : loaded)
        EXPECT_TRUE(QStringList({"Gamma", "Delta"}).contains(Column(question, "Chapter"))) << question.toStdString();
    EXPECT_EQ(w.txtQuestion->Text(), loaded.front());
}

} // namespace
} // namespace session_test
