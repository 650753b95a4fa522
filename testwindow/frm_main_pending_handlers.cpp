// The window's handlers whose behaviour belongs to later work: each is here,
// empty, so that the design's bindings reach a method of the right name.
// Handlers that answer whether they took the event answer false.
#include "testwindow/frm_main.h"

// ---- menu items

bool frmMain::_SpellCheck_Action()
{
    return false;
}
bool frmMain::_RenumberDatabase_Action()
{
    return false;
}
bool frmMain::_RenumberQuestions_Action()
{
    return false;
}
bool frmMain::_OptionsReviewMode_Action()
{
    return false;
}
bool frmMain::_QuestionsLockQuestions_Action()
{
    return false;
}
bool frmMain::_QuestionsUnlockQuestions_Action()
{
    return false;
}
bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action()
{
    return false;
}
bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    return false;
}
bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    return false;
}
bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    return false;
}
bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    return false;
}
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    return false;
}
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    return false;
}
bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    return false;
}
bool frmMain::_QuestionsAllElephant_Action()
{
    return false;
}
bool frmMain::_ClearElephantChapter_Action()
{
    return false;
}
bool frmMain::_ClearAllElephantMemory_Action()
{
    return false;
}
bool frmMain::_RandomFromCurrent_Action()
{
    return false;
}
bool frmMain::_RandomMultiple_Action()
{
    return false;
}
bool frmMain::_RandomAll_Action()
{
    return false;
}
bool frmMain::_QuestionsOrderQuestions_Action()
{
    return false;
}
bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    return false;
}
bool frmMain::_ClearMarkers_Action()
{
    return false;
}

// ---- question selection, memories and saved sessions

void frmMain::cmdClearSnoop_Action() {}
void frmMain::cmdClearMemory_Action() {}
void frmMain::cmdClearElephant_Action() {}
void frmMain::cmdResume_Action() {}
void frmMain::cmdResume2_Action() {}
void frmMain::cmdUnanswered_Action() {}
void frmMain::cmdRecall_Action() {}
void frmMain::cmdSearch_Action() {}
void frmMain::cmdClone_Action() {}
void frmMain::cmb1_Change() {}
void frmMain::cmdElephant_Action() {}
void frmMain::cmdInput_Action() {}
bool frmMain::txtInput_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::txtInput_LostFocus() {}
void frmMain::cmdLoadList_Action() {}
void frmMain::cmdCancel1_Action() {}
void frmMain::cmdClear_Action() {}
void frmMain::cmdCreate_Action() {}
bool frmMain::txtNum_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdHelp_Action() {}
void frmMain::List12_DropObject(fw::EventArgs&) {}
void frmMain::List12_Open() {}
void frmMain::List12_Change() {}
void frmMain::List12_DoubleClick() {}
void frmMain::List12_MouseEnter() {}
void frmMain::List11_DoubleClick() {}
void frmMain::List11_Change() {}
void frmMain::List11_MouseEnter() {}
void frmMain::CanRecall_MouseEnter() {}
void frmMain::cmdOldLoad_Action() {}
void frmMain::cmdDelete2_Action() {}
void frmMain::cmdCancel2_Action() {}
void frmMain::cmdDeleteAll_Action() {}
void frmMain::cmdLoad_Action() {}
void frmMain::List2_Change() {}
void frmMain::List2_MouseEnter() {}
void frmMain::List2_DoubleClick() {}
void frmMain::Timer6_Action() {}
void frmMain::Timer7_Action() {}
void frmMain::cmdResume3_Action() {}

// ---- question editing and media

bool frmMain::lblState_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdNotes_Action() {}
void frmMain::cmdTransfer_Action() {}
bool frmMain::txtLevel_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::txtLevel_KeyUp(fw::EventArgs&) {}
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(fw::EventArgs&)
{
    return false;
}
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::cmdCancel_Action() {}
void frmMain::cmdUpdateDatabase_Action() {}
void frmMain::txtA_GotFocus() {}
bool frmMain::txtA_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::txtB_GotFocus() {}
bool frmMain::txtB_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
bool frmMain::txtC_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::txtD_GotFocus() {}
bool frmMain::txtD_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::txtQuestion_GotFocus() {}
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdNew_Action() {}
void frmMain::cmdSave_Action() {}
void frmMain::cmdSave2_Action() {}
void frmMain::cmdDelete_Action() {}
void frmMain::cmdRead_Action() {}
void frmMain::cmdStop_Action() {}
bool frmMain::lblSpeak_MouseDown(fw::EventArgs&)
{
    return false;
}
bool frmMain::txtAnswer_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdPicture_Action() {}
void frmMain::cmdVideo_Action() {}
void frmMain::cmdTeach2_Action() {}
void frmMain::cmdImage_Action() {}
void frmMain::cmdSpell_Action() {}
void frmMain::cmdTeach_Action() {}
void frmMain::Timer2_Action() {}
void frmMain::cmdUpdate_Action() {}
bool frmMain::Canvas4_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdCopy_Action() {}

// ---- colour swatch of the type panel, never shown

bool frmMain::recTextColor_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdColor_Action() {}

// ---- study aids

void frmMain::cmdReview1_Action() {}
