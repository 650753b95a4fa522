// Leaving a test when its writes cannot be stored: nothing of it is stored,
// the user is told once what was not done and why, and the test stays open
// with everything it holds, to be left once the cause is gone.
#include "tests/support/selected_rows.h"
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/read_only_path.h"

#include "framework/windows.h"
#include "tests/support/layout_change.h"

#include <QFileInfo>

namespace session_test {
namespace {

class LeavingFailure : public SessionTest {
protected:
    // The stored session a failed leave must keep.
    void StoreEarlierSession()
    {
        SetSetting("Score", "40");
        SetSetting("Chapter", "Beta");
        Db().SQLExecute("UPDATE Chapters SET Line = '60' WHERE Chapter = 'Alpha'");
    }

    // Alpha in "Turbo-Answer" with three right of four: 75, a new high score.
    frmMain& ScoreSeventyFive()
    {
        SetSetting("state", "Turbo-Answer");
        frmMain& w = OpenTest("Alpha");
        for (char letter : {'A', 'B', 'C', 'A'})
            Pick(w, letter);
        EXPECT_EQ(MarkedCount(), 4);
        return w;
    }

    void ExpectNothingStored()
    {
        EXPECT_EQ(Setting("Score"), "40");
        EXPECT_EQ(Setting("Chapter"), "Beta");
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Line FROM Chapters WHERE Chapter = 'Alpha'")).IdxField(1).StringValue(), "60");
        EXPECT_EQ(MarkedCount(), 4) << "the marks are cleared with the rest or not at all";
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue(), "0");
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test stays";
        EXPECT_EQ(ScoreBox(Test()), "3/1/4/75");
        EXPECT_EQ(Test().txtK->Text(), "Alpha");
        EXPECT_NE(Hub().lblScore->Text(), "New High Score --> ");
    }

    // Left once the cause is gone: stored, with the high score.
    void LeaveAgain()
    {
        Test().cmdExit->Push();
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        EXPECT_EQ(Setting("Score"), "75");
        EXPECT_EQ(Setting("Chapter"), "Alpha");
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue(), "4");
        EXPECT_EQ(MarkedCount(), 0);
    }

    // The last message, after the test's own ones.
    void ExpectToldOnce(const QString& message)
    {
        const QStringList shown = Modal().MessageTexts();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.back().toStdString(), message.toStdString());
        EXPECT_EQ(shown.count(message), 1);
    }

    test_support::DbFailureGuard guard_;
};

TEST_F(LeavingFailure, AReadOnlyDataFileIsToldAndNothingIsStored)
{
    StoreEarlierSession();
    frmMain& w = ScoreSeventyFive();
    const QString file = DatabasePath();
    {
        // The folder too: SQLite writes its journal beside the file.
        test_support::ReadOnlyPath folder(QFileInfo(file).path());
        test_support::ReadOnlyPath readOnlyFile(file);
        if (!folder.Applied() || !readOnlyFile.Applied())
            GTEST_SKIP() << "this file system cannot make a file read-only for root";
        test_support::ExpectedDbFailures expected;
        w.cmdExit->Push();
        EXPECT_FALSE(expected.Failures().empty());
    }
    ExpectNothingStored();
    ExpectToldOnce("The test could not be stored, so it stays open because the database file or its folder cannot "
                   "be written to (it is read-only).");
    LeaveAgain();
}

struct FailingWrite {
    const char* name;
    const char* trigger;
    bool exitButton;
};
using test_support::PrintTo;

class LeavingInterrupted : public LeavingFailure, public ::testing::WithParamInterface<FailingWrite> {};

TEST_P(LeavingInterrupted, StoresNothingOfTheSession)
{
    StoreEarlierSession();
    frmMain& w = ScoreSeventyFive();
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), GetParam().trigger));
    {
        test_support::ExpectedDbFailures expected;
        if (GetParam().exitButton)
            w.cmdExit->Push();
        else
            EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_EQ(expected.Failures().size(), 1u);
    }
    ExpectNothingStored();
    ExpectToldOnce("The test could not be stored, so it stays open because of a database error: injected.");
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "DROP TRIGGER fail"));
    LeaveAgain();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, LeavingInterrupted,
    ::testing::Values(
        FailingWrite{"HighScoreByTheExitButton",
                     "CREATE TRIGGER fail BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); END", true},
        FailingWrite{"SessionByTheExitButton",
                     "CREATE TRIGGER fail BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'injected'); END", true},
        FailingWrite{"SessionByFileExit",
                     "CREATE TRIGGER fail BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'injected'); END",
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
