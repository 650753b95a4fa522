// The first menu bar's items as the hub handles them. The window-mode items
// live with the window mode.
#include "contents/frm_contents.h"

#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "framework/windows.h"

void frmContents::_FileQuit_Action()
{
    EndProgram();
}

void frmContents::_FileEnd_Action()
{
    EndProgram();
}

void frmContents::_Options_Upgrade_Action()
{
    // Replacing the database from the menu is not offered in this version.
}

void frmContents::_AccessC_Action()
{
    desktop::OpenMakerHomePage();
}

void frmContents::_Help_User_Guide_Action()
{
    desktop::OpenUserGuide();
}

void frmContents::_HelpAccessInstructionVideos_Action()
{
    desktop::OpenInstructionVideos();
}

void frmContents::_HelpAboutTollcrest_Action()
{
    fw::Win<frmAbout>().Show();
}

// The three below are bound under names no menu item carries.
void frmContents::_Quit_Action()
{
    EndProgram();
}

void frmContents::_AboutC_Action()
{
    fw::Win<frmAbout>().Show();
}

void frmContents::_ClearClearChpterScoreMemory_Action()
{
}
