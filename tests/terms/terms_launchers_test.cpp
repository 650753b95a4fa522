// The hub's "Terminology" button, which the terms folder adds to the hub.
#include "hub_fixture.h"

#include "framework/windows.h"
#include "terms/frm_terms.h"

namespace hub_test {
namespace {

class LauncherTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
    }
};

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
