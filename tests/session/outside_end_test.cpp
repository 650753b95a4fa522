// A test left behind by an end from outside: a signal, the desktop's quit at
// log-out or a lost display leave it as File > Exit does, through the
// database alone, and end the program with a status of its own, never by a
// crash.
#include "tests/support/child_end.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/folders.h"
#include "framework/windows.h"
#include "session/end_from_outside.h"
#include "session/session_owner.h"

#include <QProcess>
#include <QRegularExpression>
#include <csignal>

namespace session_test {
namespace {

class LeavingThroughTheDatabase : public SessionTest {
protected:
    void TearDown() override
    {
        end_from_outside::Forget();
        SessionTest::TearDown();
    }
};

// Leaving keeps the answered marks with the session and clears the running
// test's; the log-out's request to save leaves them, as the test may go on.
class StoringTheNotedSession : public LeavingThroughTheDatabase, public ::testing::WithParamInterface<bool> {
protected:
    // What an end that cannot store would lose: right/wrong/answered.
    static QString NotStored(const frmMain& w)
    {
        const TestSession::Tally lost = w.Session().NotStored();
        return lost.right.Text() + "/" + lost.wrong.Text() + "/" + lost.answered.Text();
    }
};

TEST_P(StoringTheNotedSession, WritesTheSessionRowAsNotedWithoutTouchingTheWindow)
{
    const bool clearMarks = GetParam();
    Clock().SetLongDate("Sunday, 13 December 2026");
    Clock().SetLongTime("09:30:00 UTC");
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'A');
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'A');
    Clock().AdvanceSeconds(65);
    Wait(1000);
    end_from_outside::Note();
    ASSERT_TRUE(end_from_outside::Noted());
    // What the window shows from here on is not what was noted.
    w.txtCorrect->SetText("99");
    EXPECT_EQ(NotStored(w), "1/1/2");

    ASSERT_TRUE(end_from_outside::StoreNoted(clearMarks));
    EXPECT_EQ(NotStored(w), "0/0/0") << "the bank holds the session's counts";

    const std::pair<const char*, const char*> stored[] = {
        {"Correct", "1"},          {"Incorrect", "1"},
        {"Score", "50"},           {"Count", "2"},
        {"balloon", "01:06"},      {"Date1", "Sunday, 13 December 2026"},
        {"Time1", "09:30:00 UTC"}, {"Total", "2"},
        {"Chapter", "Alpha"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(Setting(column), value) << column;
    EXPECT_EQ(MarkedCount(), clearMarks ? 0 : 2);
    // The answered questions go with the session, for its resume, also when
    // it is only saved at a log-out and the test goes on.
    const db::RecordSet kept = test_support::Rows(Db().SQLSelect("SELECT \"Key\" FROM KeptMark ORDER BY \"Key\""));
    EXPECT_EQ(kept.RecordCount(), 2);
    EXPECT_TRUE(fw::IsOpen<frmMain>()) << "the window was left alone";
    EXPECT_EQ(w.txtCorrect->Text(), "99");

    // The test goes on after the desktop's save: only what it counts from
    // here would be lost.
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'C');
    EXPECT_EQ(NotStored(w), "1/0/1");
}

INSTANTIATE_TEST_SUITE_P(Marks, StoringTheNotedSession, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Leaving" : "SavingAtLogOut"; });

TEST_F(LeavingThroughTheDatabase, NotesNoTestOnceItWasLeftOrWhenNoneRuns)
{
    Hub();
    end_from_outside::Note();
    EXPECT_FALSE(end_from_outside::Noted());

    frmMain& w = OpenTest("Alpha");
    end_from_outside::Note();
    EXPECT_TRUE(end_from_outside::Noted());
    SetSetting("Correct", "7");
    w.ChooseMenu(TestWindowMenu::FileExit);
    fw::registry::FlushClosed();
    end_from_outside::Note();
    EXPECT_FALSE(end_from_outside::Noted());
    SetSetting("Correct", "7");
    EXPECT_FALSE(end_from_outside::StoreNoted(/*clearMarks=*/true));
    EXPECT_EQ(Setting("Correct"), "7") << "nothing stored without a running test";
}

// A window that holds only a printout's questions, nothing answered, holds
// no session: an end from outside leaves the last one as it was. An answer
// given there makes it a session like any other.
TEST_F(LeavingThroughTheDatabase, NotesNoSessionOfAPrintoutUntilAnAnswer)
{
    SetSetting("state", "Bypass Answer Button");
    SetSetting("Chapter", "Beta");
    SetColumn("Beta question 1", "X", "X");
    Hub().cmdPrint->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& w = Test();
    ASSERT_EQ(w.txtQuestion->Text(), "Beta question 1");
    end_from_outside::Note();
    EXPECT_FALSE(end_from_outside::Noted());

    Pick(w, 'B');
    end_from_outside::Note();
    EXPECT_TRUE(end_from_outside::Noted());
}

// How the child program is ended, and the status it must end with.
struct OutsideEnd {
    const char* name;
    const char* how;  // the child's own way to end, or "wait" for a signal
    int signalNumber; // sent by the test when the child waits
    int status;
};

void PrintTo(const OutsideEnd& end, std::ostream* out)
{
    *out << end.name;
}

class EndedFromOutside : public SessionTest, public ::testing::WithParamInterface<OutsideEnd> {};

TEST_P(EndedFromOutside, LeavesTheRunningTestAsFileExitDoesAndEndsWithItsOwnStatus)
{
    const OutsideEnd& end = GetParam();
    SetSetting("state", "Bypass Answer Button");
    SetSetting("Chapter", "Beta");
    SetSetting("Correct", "9");
    // The child is the program on this bank: the test holds it no longer.
    Box().LetTheBankGo();

    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(OUTSIDE_END_CHILD),
                {fw::DocumentsFolder(), fw::AppFolder(), QString::fromLatin1(end.how)});
    ASSERT_TRUE(child.waitForStarted(-1));
    QByteArray output;
    if (!test_support::WaitForOutput(child, output, [](const QByteArray& read) { return read.contains("ready"); })) {
        child.kill();
        test_support::WaitForEnd(child);
        FAIL() << "the child never got its test running: " << child.readAllStandardError().toStdString();
    }
    if (end.signalNumber != 0) {
        EXPECT_EQ(MarkedCount(), 1) << "the child's answer is marked while its test runs";
        ::kill(static_cast<pid_t>(child.processId()), end.signalNumber);
    }
    if (!test_support::WaitForEnd(child))
        FAIL() << "the child did not end";

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by a signal, not by the program";
    EXPECT_EQ(child.exitCode(), end.status) << child.readAllStandardError().toStdString();
    EXPECT_EQ(Setting("Correct"), "1");
    EXPECT_EQ(Setting("Incorrect"), "0");
    EXPECT_EQ(Setting("Score"), "100");
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(Setting("Total"), "1");
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(Setting("balloon")).hasMatch())
        << Setting("balloon").toStdString();
    EXPECT_EQ(MarkedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedFromOutside,
                         ::testing::Values(OutsideEnd{"Terminated", "wait", SIGTERM, 128 + SIGTERM},
                                           OutsideEnd{"Interrupted", "wait", SIGINT, 128 + SIGINT},
                                           OutsideEnd{"HungUp", "wait", SIGHUP, 128 + SIGHUP},
                                           OutsideEnd{"DisplayLost", "display-lost", 0, 1},
                                           OutsideEnd{"QuitByTheDesktop", "quit", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
