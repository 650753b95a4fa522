// The test window destroyed on the X server by another program: nothing of
// the program would be left on the screen. It ends as on an end from
// outside: the running test left as File > Exit leaves it, status 1.
#include "tests/support/child_end.h"
#include "tests/support/session_fixture.h"

#include "framework/folders.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace session_test {
namespace {

using DestroyedWindow = SessionTest;

TEST_F(DestroyedWindow, EndsTheProgramAndStoresTheRunningTest)
{
    SetSetting("state", "Bypass Answer Button");
    SetSetting("Chapter", "Beta");
    SetSetting("Correct", "9");
    // The child is the program on this bank: the test holds it no longer.
    Box().LetTheBankGo();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(OUTSIDE_END_CHILD), {fw::DocumentsFolder(), fw::AppFolder(), QStringLiteral("destroyed")});
    ASSERT_TRUE(child.waitForStarted(-1));
    if (!test_support::WaitForEnd(child))
        FAIL() << "the program went on with its window destroyed";

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by a signal, not by the program";
    EXPECT_EQ(child.exitCode(), 1) << child.readAllStandardError().toStdString();
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_EQ(Setting("Correct"), "1");
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(MarkedCount(), 0);
}

} // namespace
} // namespace session_test
