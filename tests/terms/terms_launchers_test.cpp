// The hub's "Terminology" button, which the terms folder adds to the hub.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"
#include "terms/frm_terms.h"

namespace hub_test {
namespace {

using LauncherTest = TwoChapterHubTest;

TEST_F(LauncherTest, TerminologyOpensItsWindowBesideTheHub)
{
    frmContents& hub = Hub();
    hub.cmdTerms->Push();
    ASSERT_TRUE(fw::IsOpen<frmTerms>());
    EXPECT_TRUE(fw::Win<frmTerms>().Visible());
    EXPECT_TRUE(hub.Visible());
}

} // namespace
} // namespace hub_test
