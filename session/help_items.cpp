// The Help menu of the test window: the maker's web pages and the About window.
#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "testwindow/frm_main.h"

void frmMain::_HelpBrindlewayWebsite_Action()
{
    // The test window's item of this caption leads to the user guide; only
    // the hub's item of the same caption opens the home page.
    desktop::OpenUserGuide();
}

void frmMain::_HelpDownloadBrindlewayUserGuide_Action()
{
    desktop::OpenUserGuide();
}

void frmMain::_Help_Videos_Action()
{
    desktop::OpenInstructionVideos();
}

void frmMain::_HelpAboutMerrowind_Action()
{
    desktop::ShowAbout();
}
