// The program's start: the application object with its bar first, then the
// splash window, the only window open when the event loop begins.
#include "shell_fixture.h"

#include "contents/frm_contents.h"
#include "desktop/menu_bars.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "shell/app.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>

namespace {

class StartUpTest : public ShellTest {
protected:
    // CleanUp lets go of any application object and windows a test left, and quitting on the last
    // window's close is put back to Qt's default, which StartUp turns off, so the next test starts
    // from nothing.
    void TearDown() override
    {
        shell::CleanUp();
        QApplication::setQuitOnLastWindowClosed(true);
        ShellTest::TearDown();
    }

    // The class names of the windows the registry holds open, in its order; empty when none is
    // open.
    static QStringList OpenWindowNames()
    {
        QStringList names;
        for (fw::Window* w : fw::registry::OpenWindows())
            names << w->ClassName();
        return names;
    }
};

TEST_F(StartUpTest, TheApplicationGetsMenuBar1BeforeAnyWindowOpens)
{
    // A start left by an earlier test would already have made the application object, so it is let
    // go first.
    shell::CleanUp();
    ASSERT_EQ(TheApp(), nullptr);
    shell::NewAppInstance();
    ASSERT_NE(TheApp(), nullptr);
    EXPECT_EQ(TheApp()->MenuBar(), &MenuBar1());
    EXPECT_TRUE(OpenWindowNames().isEmpty());
}

TEST_F(StartUpTest, StartUpLeavesTheSplashWindowAsTheOnlyWindow)
{
    shell::StartUp();
    ASSERT_NE(TheApp(), nullptr);
    EXPECT_EQ(TheApp()->MenuBar(), &MenuBar1());
    EXPECT_EQ(OpenWindowNames(), QStringList{"frmSplash"});
    EXPECT_TRUE(fw::Win<frmSplash>().Visible());
    // Hiding or closing windows never ends the program by itself.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(StartUpTest, TheEventLoopStartsWithTheSplashAndEndsOnExit)
{
    QStringList atLoopStart;
    // A zero timer fires only once the event loop runs, so it sees the windows open at the loop's
    // start; the splash's Exit then ends the loop, without which RunProgram would not return.
    QTimer::singleShot(0, [&] {
        atLoopStart = OpenWindowNames();
        fw::Win<frmSplash>().Get<fw::PushButton>("cmdExit")->Push();
    });
    const int status = shell::RunProgram();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(atLoopStart, QStringList{"frmSplash"});
    EXPECT_TRUE(fw::QuitRequested());
    // The clean-up closed every window and let the application object go.
    EXPECT_TRUE(OpenWindowNames().isEmpty());
    EXPECT_EQ(TheApp(), nullptr);
}

TEST_F(StartUpTest, TheTableOfContentsShowsTheApplicationsBar)
{
    shell::StartUp();
    // Launch Program opens the table of contents, which must show the same bar the application
    // has.
    fw::Win<frmSplash>().Get<fw::PushButton>("cmdLaunch")->Push();
    ASSERT_TRUE(fw::IsOpen<frmContents>());
    EXPECT_EQ(fw::Win<frmContents>().MenuBar(), &MenuBar1());
    shell::CleanUp();
}

TEST_F(StartUpTest, AfterTheCleanUpAFreshStartBuildsFreshBars)
{
    shell::StartUp();
    // The second start must build a bar with this many items, not add to the one left behind.
    const int items = MenuBar1().ItemCount();
    shell::CleanUp();
    EXPECT_EQ(TheApp(), nullptr);
    EXPECT_TRUE(OpenWindowNames().isEmpty());
    shell::StartUp();
    EXPECT_EQ(MenuBar1().ItemCount(), items);
    EXPECT_EQ(TheApp()->MenuBar(), &MenuBar1());
}

} // namespace
