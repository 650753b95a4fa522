// UpDateCall refreshes the counts without showing anything; UpDateXX marks
// the question's own row and shows the same question again.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/db_failure_guard.h"

namespace session_test {
namespace {

using CountAndRowMarks = SessionTest;

TEST_F(CountAndRowMarks, UpDateCallCountsTheBankAndTheTestAfresh)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    // The rows are deleted behind the window, so only counts taken afresh can show them gone.
    Db().SQLExecute("DELETE FROM Questions WHERE Question = ?", {QStringLiteral("Beta question 1")});
    Db().SQLExecute("DELETE FROM Questions WHERE Question = ?", {QStringLiteral("Alpha question 4")});
    const QString shown = w.txtQuestion->Text();
    w.UpDateCall();
    // txtSqlCall counts the bank and txtCount the Alpha test, whose four questions are now three.
    EXPECT_EQ(w.txtSqlCall->Text(), "4");
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(w.txtQuestion->Text(), shown) << "nothing is shown";
}

TEST_F(CountAndRowMarks, UpDateXXMarksTheRowAndShowsTheSameQuestion)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdNext->Push();
    const QString call = w.txtCall->Text();
    // Two Next presses stand on question 3, so only its row gets XX = X and question 2's row stays
    // empty.
    w.UpDateXX();
    EXPECT_EQ(Column("Alpha question 3", "XX"), "X");
    EXPECT_EQ(Column("Alpha question 2", "XX"), "");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    // lblB shows the txtCall value read before the call, so the same question is shown again.
    EXPECT_EQ(w.lblB->Text(), call);
}

TEST_F(CountAndRowMarks, AMarkThatCannotBeStoredIsToldAndNotShown)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    ASSERT_TRUE(
        Db().SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const QString call = w.txtCall->Text();
    {
        // The failures are expected only inside this block, and at least one must be recorded.
        test_support::ExpectedDbFailures expected;
        w.UpDateXX();
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(Column("Alpha question 2", "XX"), "");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.lblB->Text(), call);
    // The failure is told in a single message, and neither the row nor lblX shows a mark.
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith("The change was not saved because"));
}

} // namespace
} // namespace session_test
