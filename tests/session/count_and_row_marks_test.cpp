// UpDateCall refreshes the counts without showing anything; UpDateXX marks
// the question's own row and shows the same question again.
#include "session_fixture.h"
#include "test_steps.h"

namespace session_test {
namespace {

using CountAndRowMarks = SessionTest;

TEST_F(CountAndRowMarks, UpDateCallCountsTheBankAndTheTestAfresh)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    Db().SQLExecute("DELETE FROM Questions WHERE Question = ?", {QStringLiteral("Beta question 1")});
    Db().SQLExecute("DELETE FROM Questions WHERE Question = ?", {QStringLiteral("Alpha question 4")});
    const QString shown = w.txtQuestion->Text();
    w.UpDateCall();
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
    w.UpDateXX();
    EXPECT_EQ(Column("Alpha question 3", "XX"), "X");
    EXPECT_EQ(Column("Alpha question 2", "XX"), "");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(w.lblB->Text(), call);
}

} // namespace
} // namespace session_test
