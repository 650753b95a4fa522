// The session writes the marks on the window's own connection, which refuses
// every other write to them: a feature's write in the very text the session
// uses is refused, and a trigger another program left does not write them
// on the session's behalf.
#include "db/mark_columns.h"
#include "db/not_saved.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

namespace session_test {
namespace {

const QString kRefused = QStringLiteral("a write to the marks of the answered questions was refused, as only the "
                                        "test itself may change them.");

class SessionMarkWrites : public SessionTest {
protected:
    int KeptCount()
    {
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue().toInt();
    }

    test_support::DbFailureGuard guard_;
};

// The session prepared these statements on the connection as it opened and
// counted; the same texts from anyone else are prepared again, and refused.
TEST_F(SessionMarkWrites, AFeatureWritingInTheSessionsOwnTextIsRefused)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdAnswer2->Push();
    ASSERT_EQ(MarkOf(1), "X");
    {
        test_support::ExpectedDbFailures expected;
        db::RecordSet marks = test_support::Rows(w.ZelD.SQLSelect("select ID, Key, XX from Mark"));
        marks.Edit();
        marks.Field(mark_table::XX).SetStringValue(QString());
        EXPECT_FALSE(marks.Update());
        EXPECT_TRUE(db::NotSavedMessage(marks.ErrorCode(), marks.ErrorMessage()).endsWith(kRefused));
        EXPECT_FALSE(w.ZelD.SQLExecute("UPDATE Mark SET XX = '' WHERE XX IS NOT ''"));
        EXPECT_TRUE(db::NotSavedMessage(w.ZelD).endsWith(kRefused)) << db::NotSavedMessage(w.ZelD).toStdString();
        EXPECT_EQ(expected.Failures().size(), 2u);
    }
    EXPECT_EQ(MarkOf(1), "X");
    // The session's own writes go on.
    w.cmdNext->Push();
    Wait(1);
    w.cmdAnswer2->Push();
    EXPECT_EQ(MarkOf(2), "X");
    EXPECT_EQ(MarkedCount(), 2);
}

// The session keeps its marks in KeptMark as the test is left; another
// program's trigger there that clears the running marks is refused with the
// session's write, told, and the test stays, to be left once it is gone.
TEST_F(SessionMarkWrites, ATriggerDoesNotWriteTheMarksOnTheSessionsBehalf)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdAnswer2->Push();
    ASSERT_EQ(MarkedCount(), 1);
    ASSERT_TRUE(test_support::AsAnotherProgram(
        DatabasePath(), "CREATE TRIGGER wipe AFTER INSERT ON KeptMark BEGIN UPDATE Mark SET XX = 'W'; END"));
    {
        test_support::ExpectedDbFailures expected;
        w.cmdExit->Push();
        EXPECT_FALSE(expected.Failures().empty());
    }
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test stays";
    const QStringList told = Modal().MessageTexts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.back(), "The test could not be stored, so it stays open because " + kRefused);
    EXPECT_EQ(MarkOf(1), "X");
    EXPECT_EQ(MarkedCount(), 1);
    EXPECT_EQ(KeptCount(), 0);

    ASSERT_TRUE(test_support::AsAnotherProgram(DatabasePath(), "DROP TRIGGER wipe"));
    Test().cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(KeptCount(), 1);
    EXPECT_EQ(MarkedCount(), 0);
}

} // namespace
} // namespace session_test
