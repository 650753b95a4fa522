// The first menu bar's other items as the hub handles them.
#include "tests/support/hub_fixture.h"

#include "tests/support/case_printer.h"

#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "framework/dispatch.h"
#include "framework/windows.h"

namespace hub_test {
namespace {

// Both items share one test, since each must end the program the same way.
class QuitItemTest : public HubTest, public ::testing::WithParamInterface<fw::MenuItemName<HubMenu>> {};

TEST_P(QuitItemTest, QuitsAtOnceWithoutAQuestion)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    // Checked first, so the flag seen below can only come from the menu choice.
    ASSERT_FALSE(fw::QuitRequested());
    hub.ChooseMenu(GetParam());
    EXPECT_TRUE(fw::QuitRequested());
    // No window was shown on the way, so nothing asked the user to confirm.
    EXPECT_TRUE(Modal().Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, QuitItemTest, ::testing::Values(HubMenu::FileQuit, HubMenu::FileEnd));

TEST_F(HubTest, HelpItemsOpenTheMakersAddressesAndReportNothing)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    hub.ChooseMenu(HubMenu::AccessC);
    hub.ChooseMenu(HubMenu::Help_User_Guide);
    hub.ChooseMenu(HubMenu::HelpAccessInstructionVideos);
    // The three addresses must appear in the order the items were chosen, one per item, and none
    // of the items may raise a window.
    EXPECT_EQ(services_->web.Urls(),
              (QStringList{desktop::MakerHomePage(), desktop::MakerHomePage() + "/UserGuide.pdf",
                           desktop::MakerHomePage() + "/video1"}));
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(HubTest, AboutItemShowsTheAboutWindow)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    ASSERT_FALSE(fw::IsOpen<frmAbout>());
    Hub().ChooseMenu(HubMenu::HelpAboutTollcrest);
    ASSERT_TRUE(fw::IsOpen<frmAbout>());
    EXPECT_TRUE(fw::Win<frmAbout>().Visible());
}

TEST_F(HubTest, ReplaceDatabaseItemChangesAndShowsNothing)
{
    WriteBank(Bank({{"Anatomy", 2}}));
    frmContents& hub = Hub();
    const QString before = hub.staCount->Text();
    hub.ChooseMenu(HubMenu::Options_Upgrade);
    EXPECT_TRUE(Modal().Shown().empty());
    EXPECT_FALSE(fw::QuitRequested());
    // The count text and the chapter's two questions are unchanged, and no quit was asked for: the
    // item leaves the bank and the screen as they were.
    EXPECT_EQ(hub.staCount->Text(), before);
    EXPECT_EQ(QuestionsOf("Anatomy"), 2);
}

} // namespace
} // namespace hub_test
