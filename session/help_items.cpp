// The Help menu of the test window: the maker's web pages and the About window.
#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "testwindow/frm_main.h"

bool frmMain::_HelpBrindlewayWebsite_Action()
{
    // The caption promises the web site: its home page, as the hub's item opens.
    desktop::OpenMakerHomePage();
    return false;
}

bool frmMain::_HelpDownloadBrindlewayUserGuide_Action()
{
    desktop::OpenUserGuide();
    return false;
}

bool frmMain::_Help_Videos_Action()
{
    desktop::OpenInstructionVideos();
    return false;
}

bool frmMain::_HelpAboutMerrowind_Action()
{
    desktop::ShowAbout();
    return false;
}
