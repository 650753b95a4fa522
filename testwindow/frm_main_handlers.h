#pragma once
// Every control-event handler the test window's design binds, grouped by the
// part of the program whose behaviour it carries. H(shape, name), where the
// shape gives the handler's signature:
//   Plain      void name()                   Action, GotFocus, LostFocus, Change,
//                                            Open, DoubleClick, MouseEnter
//   Answering  bool name(fw::EventArgs&)     MouseDown, KeyDown and the spell
//                                            checker's KeyDown and contextual menu;
//                                            true when the handler took the event
//   WithArgs   void name(fw::EventArgs&)     KeyUp, DropObject

// clang-format off

// The test session: answering, moving, the score box, the stopwatch, leaving.
#define FRMMAIN_TEST_SESSION_HANDLERS(H) \
    H(Plain, cmdReset_Action) \
    H(Answering, GroupBox1_KeyDown) \
    H(Answering, PopupArrow1_MouseDown) \
    H(Answering, PopupArrow2_MouseDown) \
    H(Plain, cmdCheat_Action) \
    H(Plain, cmdExit_Action) \
    H(Plain, cmdAnswer_Action) \
    H(Answering, lblA_MouseDown) \
    H(Answering, lblB1_KeyDown) \
    H(Answering, lblC_KeyDown) \
    H(Plain, optC_Action) \
    H(Answering, lblD_KeyDown) \
    H(Plain, optD_Action) \
    H(Plain, optA_Action) \
    H(Plain, optB_Action) \
    H(Answering, radB_MouseDown) \
    H(Answering, radC_MouseDown) \
    H(Answering, radD_MouseDown) \
    H(Answering, radA_MouseDown) \
    H(Plain, cmdFirst_Action) \
    H(Plain, cmdPrevious_Action) \
    H(Plain, cmdNext_Action) \
    H(Plain, cmdLast_Action) \
    H(Plain, cmdAnswer2_Action) \
    H(Plain, Timer1_Action) \
    H(Plain, Timer3_Action) \
    H(Plain, Timer4_Action) \
    H(Plain, Timer5_Action) \
    H(Plain, Timer8_Action) \
    H(Plain, cmdFindFast_Action)

// Question selection, memories and saved sessions.
#define FRMMAIN_SELECTION_HANDLERS(H) \
    H(Plain, cmdClearSnoop_Action) \
    H(Plain, cmdClearMemory_Action) \
    H(Plain, cmdClearElephant_Action) \
    H(Plain, cmdResume_Action) \
    H(Plain, cmdResume2_Action) \
    H(Plain, cmdUnanswered_Action) \
    H(Plain, cmdRecall_Action) \
    H(Plain, cmdSearch_Action) \
    H(Plain, cmdClone_Action) \
    H(Plain, cmb1_Change) \
    H(Plain, cmdElephant_Action) \
    H(Plain, cmdInput_Action) \
    H(Answering, txtInput_KeyDown) \
    H(Plain, txtInput_LostFocus) \
    H(Plain, cmdLoadList_Action) \
    H(Plain, cmdCancel1_Action) \
    H(Plain, cmdClear_Action) \
    H(Plain, cmdCreate_Action) \
    H(Answering, txtNum_KeyDown) \
    H(Plain, cmdHelp_Action) \
    H(WithArgs, List12_DropObject) \
    H(Plain, List12_Open) \
    H(Plain, List12_Change) \
    H(Plain, List12_DoubleClick) \
    H(Plain, List12_MouseEnter) \
    H(Plain, List11_DoubleClick) \
    H(Plain, List11_Change) \
    H(Plain, List11_MouseEnter) \
    H(Plain, CanRecall_MouseEnter) \
    H(Plain, cmdOldLoad_Action) \
    H(Plain, cmdDelete2_Action) \
    H(Plain, cmdCancel2_Action) \
    H(Plain, cmdDeleteAll_Action) \
    H(Plain, cmdLoad_Action) \
    H(Plain, List2_Change) \
    H(Plain, List2_MouseEnter) \
    H(Plain, List2_DoubleClick) \
    H(Plain, Timer6_Action) \
    H(Plain, Timer7_Action) \
    H(Plain, cmdResume3_Action)

// Results and printed reports.
#define FRMMAIN_RESULTS_HANDLERS(H) \
    H(Plain, cmdReport_Action) \
    H(Plain, cmdReport2_Action)

// Question editing and media.
#define FRMMAIN_EDITING_HANDLERS(H) \
    H(Answering, lblState_MouseDown) \
    H(Plain, cmdNotes_Action) \
    H(Plain, cmdTransfer_Action) \
    H(Answering, txtLevel_KeyDown) \
    H(WithArgs, txtLevel_KeyUp) \
    H(Answering, txtNotes_MagicSpeller_ConstructContextualMenu) \
    H(Answering, txtNotes_MagicSpellerTA_KeyDown) \
    H(Plain, List1_Change) \
    H(Plain, cmdAdd_Action) \
    H(Plain, cmdCancel_Action) \
    H(Plain, cmdUpdateDatabase_Action) \
    H(Plain, txtA_GotFocus) \
    H(Answering, txtA_MagicSpellerTA_KeyDown) \
    H(Plain, txtB_GotFocus) \
    H(Answering, txtB_MagicSpellerTA_KeyDown) \
    H(Answering, txtC_MagicSpellerTA_KeyDown) \
    H(Plain, txtD_GotFocus) \
    H(Answering, txtD_MagicSpellerTA_KeyDown) \
    H(Plain, txtQuestion_GotFocus) \
    H(Answering, txtQuestion_MagicSpellerTA_KeyDown) \
    H(Plain, cmdNew_Action) \
    H(Plain, cmdSave_Action) \
    H(Plain, cmdSave2_Action) \
    H(Plain, cmdDelete_Action) \
    H(Plain, cmdRead_Action) \
    H(Plain, cmdStop_Action) \
    H(Answering, lblSpeak_MouseDown) \
    H(Answering, txtAnswer_KeyDown) \
    H(Plain, cmdPicture_Action) \
    H(Plain, cmdVideo_Action) \
    H(Plain, cmdTeach2_Action) \
    H(Plain, cmdImage_Action) \
    H(Plain, cmdSpell_Action) \
    H(Plain, cmdTeach_Action) \
    H(Plain, Timer2_Action) \
    H(Plain, cmdUpdate_Action) \
    H(Answering, Canvas4_MouseDown) \
    H(Plain, cmdCopy_Action)

// Skins, colours and type: the type panel and the "Type" label.
#define FRMMAIN_TYPE_HANDLERS(H) \
    H(Answering, lblFont_MouseDown) \
    H(Answering, txtFontSize_KeyDown) \
    H(Answering, recTextColor_MouseDown) \
    H(Plain, cmdOk_Action) \
    H(Plain, cmdDefaults_Action) \
    H(Plain, cmdColor_Action) \
    H(Plain, cmb2_Open) \
    H(Plain, cmb2_Change)

// The printing centre's hidden print buttons.
#define FRMMAIN_PRINTING_HANDLERS(H) \
    H(Plain, cmdPrint2_Action) \
    H(Plain, PushButton2_Action) \
    H(Plain, cmdPrint_Action)

// Study aids.
#define FRMMAIN_STUDY_AIDS_HANDLERS(H) \
    H(Plain, cmdReview1_Action)

#define FRMMAIN_HANDLERS(H) \
    FRMMAIN_TEST_SESSION_HANDLERS(H) \
    FRMMAIN_SELECTION_HANDLERS(H) \
    FRMMAIN_RESULTS_HANDLERS(H) \
    FRMMAIN_EDITING_HANDLERS(H) \
    FRMMAIN_TYPE_HANDLERS(H) \
    FRMMAIN_PRINTING_HANDLERS(H) \
    FRMMAIN_STUDY_AIDS_HANDLERS(H)
// clang-format on

#define FRMMAIN_HANDLER_SIGNATURE_Plain(name) void name()
#define FRMMAIN_HANDLER_SIGNATURE_Answering(name) bool name(fw::EventArgs& e)
#define FRMMAIN_HANDLER_SIGNATURE_WithArgs(name) void name(fw::EventArgs& e)
