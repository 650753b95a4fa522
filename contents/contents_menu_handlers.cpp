// The first menu bar's items as the hub handles them. Every handler passes
// the choice on (false). The window-mode items live with the window mode.
#include "contents/frm_contents.h"

#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "framework/dispatch.h"
#include "framework/windows.h"

bool frmContents::_FileQuit_Action()
{
    fw::Quit();
    return false;
}

bool frmContents::_FileEnd_Action()
{
    fw::Quit();
    return false;
}

bool frmContents::_Options_Upgrade_Action()
{
    // Replacing the database from the menu is not offered in this version.
    return false;
}

bool frmContents::_AccessC_Action()
{
    desktop::OpenMakerHomePage();
    return false;
}

bool frmContents::_Help_User_Guide_Action()
{
    desktop::OpenUserGuide();
    return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action()
{
    desktop::OpenInstructionVideos();
    return false;
}

bool frmContents::_HelpAboutTollcrest_Action()
{
    fw::Win<frmAbout>().Show();
    return false;
}

// The three below are bound under names no menu item carries.
bool frmContents::_Quit_Action()
{
    fw::Quit();
    return false;
}

bool frmContents::_AboutC_Action()
{
    fw::Win<frmAbout>().Show();
    return false;
}

bool frmContents::_ClearClearChpterScoreMemory_Action()
{
    return false;
}
