// Closing the table of contents by hand ends the program unless a test is on
// screen: nothing else would be left to quit from.
#include "tests/support/hub_fixture.h"

#include "framework/dispatch.h"
#include "framework/windows.h"

namespace hub_test {
namespace {

using HubClosing = HubTest;

TEST_F(HubClosing, ClosingTheHubWithNoTestOnScreenEndsTheProgram)
{
    InstallSample();
    frmContents& hub = Hub();
    ASSERT_FALSE(fw::QuitRequested());
    fw::Dispatch([&] { hub.Close(); }); // as the window's close box does
    EXPECT_TRUE(fw::QuitRequested());
}

TEST_F(HubClosing, ClosingTheHubBesideAShownTestLeavesTheProgramRunning)
{
    InstallSample();
    Choose(QStringLiteral("Earth Science"));
    frmMain& test = TestWindow();
    ASSERT_TRUE(test.Visible());
    fw::Dispatch([&] { Hub().Close(); });
    EXPECT_FALSE(fw::QuitRequested());
}

} // namespace
} // namespace hub_test
