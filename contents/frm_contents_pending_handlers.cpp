// Handlers the layout wires whose behaviour is still to come. Each stays empty
// until then; the Boolean ones pass the event on.
#include "contents/frm_contents.h"

// ---- opening
void frmContents::Event_Open() {}
void frmContents::Timer2_Action() {}

// ---- statistics, last session and printing
void frmContents::cmdGet_Action() {}
void frmContents::cmdReset_Action() {}
void frmContents::cmdReport2_Action() {}
void frmContents::cmdPrint_Action() {}
void frmContents::cmdReLoad_Action() {}

// ---- skins and the lists' painting
void frmContents::cmbSkin_Change() {}
bool frmContents::List1_CellTextPaint(fw::EventArgs&) { return false; }
bool frmContents::List1_CellBackgroundPaint(fw::EventArgs&) { return false; }
bool frmContents::List2_CellTextPaint(fw::EventArgs&) { return false; }
bool frmContents::List2_CellBackgroundPaint(fw::EventArgs&) { return false; }

// ---- chapter choice and the launchers
void frmContents::List1_Change() {}
void frmContents::List1_MouseEnter() {}
void frmContents::List1_DoubleClick() {}
void frmContents::List2_Open() {}
void frmContents::List2_DoubleClick() {}
bool frmContents::Reset_KeyDown(fw::EventArgs&) { return false; }
bool frmContents::Reset_MouseDown(fw::EventArgs&) { return false; }
void frmContents::cmdTerms_Action() {}
void frmContents::cmdExit_Action() {}
void frmContents::PushButton1_Action() {}
void frmContents::cmdLoadChapter_Action() {}
void frmContents::cmdLoadAll_Action() {}
void frmContents::PushButton2_Action() {}
void frmContents::cmdMistakes_Action() {}
void frmContents::cmdReview_Action() {}
void frmContents::cmdFindNew_Action() {}
void frmContents::cmdChange_Action() {}
void frmContents::cmdScene_Action() {}
void frmContents::cmdSkill_Action() {}
void frmContents::cmdNR_Action() {}

// ---- chapter management
void frmContents::cmdCancel_Action() {}
void frmContents::cmdCopy_Action() {}
void frmContents::cmdMerge_Action() {}
void frmContents::cmdRename_Action() {}
void frmContents::cmdSave_Action() {}
void frmContents::cmdNew_Action() {}
void frmContents::cmdDelete_Action() {}
void frmContents::cmdInput_Action() {}

// ---- the first menu bar
bool frmContents::_FileQuit_Action() { return false; }
bool frmContents::_FileEnd_Action() { return false; }
bool frmContents::_mnuMax_Action() { return false; }
bool frmContents::_mnuNormal_Action() { return false; }
bool frmContents::_Options_Upgrade_Action() { return false; }
bool frmContents::_AccessC_Action() { return false; }
bool frmContents::_Help_User_Guide_Action() { return false; }
bool frmContents::_HelpAccessInstructionVideos_Action() { return false; }
bool frmContents::_HelpAboutTollcrest_Action() { return false; }
bool frmContents::_Quit_Action() { return false; }
bool frmContents::_AboutC_Action() { return false; }
bool frmContents::_ClearClearChpterScoreMemory_Action() { return false; }
