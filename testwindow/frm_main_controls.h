#pragma once
// The test window's controls, one row per control in creation order (see
// framework/WINDOWS.md): X(type, name, inside, caption or text, left, top,
// width, height, (settings), events...). A control's place in the list is its
// place in the window's control list and decides what lies above what where
// controls overlap; the comments name the area of the window a run of rows
// belongs to. Colours are 0xRRGGBB written in decimal: 16777215 is white,
// 16711680 red, 0 black. Many hidden controls lie outside the 1277 x 765 area
// on purpose: hidden fields serve as shared variables, hidden buttons as
// procedures code presses.
#include "framework/controls.h"
#include "spelling/magic_speller_ta.h"
#include "testwindow/counted_mark_label.h"

// clang-format off
#define FRMMAIN_CONTROLS(X) \
    /* ---- hidden controls */ \
    X(fw::PushButton, cmdPrint2, window, "Print", 1297, 205, 111, 21, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdReset, cmdPrint2, "T", 1302, 207, 29, 12, (.hidden = true, .isDefault = true), Action) \
    /* ---- status bar */ \
    X(fw::GroupBox, GroupBox1, window, "", 2, 718, 1278, 39, (), KeyDown) \
    X(fw::GroupBox, GroupBox3, GroupBox1, "", 467, 727, 48, 25, ()) \
    X(fw::Label, txtTimer2, GroupBox3, "00:00", 471, 732, 44, 17, (.bold = true, .align = fw::Align::Centre)) \
    X(fw::ProgressBar, ProgressBar1, GroupBox1, "", 228, 733, 219, 11, (.maximum = 100, .value = 0)) \
    X(fw::GroupBox, GroupBox4, GroupBox1, "", 15, 727, 201, 25, ()) \
    X(fw::Label, txtOption, GroupBox4, "", 20, 732, 186, 16, (.align = fw::Align::Centre)) \
    X(fw::GroupBox, GroupBox5, GroupBox1, "", 532, 727, 392, 25, ()) \
    X(fw::Label, txtDate, GroupBox5, "", 540, 732, 186, 16, (.align = fw::Align::Centre)) \
    X(fw::Label, lblTime, GroupBox5, "lblTime", 829, 732, 87, 18, (.bold = true, .align = fw::Align::Right)) \
    X(fw::Label, lblDate, GroupBox5, "lblDate", 641, 732, 213, 16, (.bold = true)) \
    X(fw::Label, lbl2, GroupBox5, "Session Start: ", 540, 732, 98, 16, (.bold = true, .align = fw::Align::Centre)) \
    X(fw::PopupArrow, PopupArrow1, GroupBox1, "", 457, 734, 11, 13, (.facing = 0), MouseDown) \
    X(fw::PopupArrow, PopupArrow2, GroupBox1, "", 519, 734, 10, 16, (.facing = 1), MouseDown) \
    X(fw::GroupBox, GroupBox6, GroupBox1, "", 926, 727, 133, 25, ()) \
    X(fw::Label, lblBrindleway, GroupBox6, "Brindleway Software", 929, 732, 126, 16, (.align = fw::Align::Centre)) \
    X(fw::GroupBox, GroupBox8, GroupBox1, "", 1065, 727, 41, 25, ()) \
    X(CountedMarkLabel, lblX, GroupBox8, "", 1074, 732, 24, 16, (.bold = true, .align = fw::Align::Centre)) \
    X(fw::GroupBox, GroupBox7, GroupBox1, "", 1110, 727, 75, 24, ()) \
    X(fw::Label, lblState, GroupBox7, "Locked", 1114, 732, 65, 16, (.bold = true, .align = fw::Align::Centre, .multiline = true), ByExtension(MouseDown)) \
    X(fw::Label, txtSet, GroupBox1, "txtSet", 1233, 730, 33, 16, (.align = fw::Align::Centre)) \
    X(fw::Label, lblB, GroupBox1, "B", 1191, 732, 33, 16, (.bold = true, .align = fw::Align::Centre)) \
    /* ---- hidden controls */ \
    X(fw::TextField, txtN, window, "", 1320, 547, 76, 22, (.hidden = true)) \
    X(fw::PushButton, PushButton2, window, "Print Nootes", 1297, 157, 125, 22, (.hidden = true), ByExtension(Action)) \
    X(fw::TextField, txtTimer, window, "", 1277, 78, 119, 22, (.hidden = true)) \
    /* ---- header and score box */ \
    X(fw::GroupBox, grp1, window, "", 979, 1, 289, 59, ()) \
    X(fw::TextField, txtCorrect, grp1, "", 989, 27, 60, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, lblScore, grp1, "Score", 1204, 7, 48, 20, (.align = fw::Align::Centre)) \
    X(fw::Label, lblCount2, grp1, "Count", 1138, 7, 48, 20, (.align = fw::Align::Centre)) \
    X(fw::Label, lblIncorrect, grp1, "Incorrect", 1065, 7, 58, 20, ()) \
    X(fw::Label, lblCorrect, grp1, "Correct", 994, 7, 48, 20, (.align = fw::Align::Centre)) \
    X(fw::TextField, txtScore, grp1, "", 1201, 27, 54, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::TextField, txtCount1, grp1, "", 1135, 27, 54, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::TextField, txtIncorrect, grp1, "", 1067, 27, 54, 20, (.align = fw::Align::Right, .readOnly = true)) \
    /* ---- memory and notes panels */ \
    X(fw::GroupBox, grp2, window, "", 851, 246, 348, 91, (.hidden = true)) \
    X(fw::TextField, txtX, grp2, "", 1073, 251, 26, 21, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::TextField, txtElephant, grp2, "", 1073, 278, 26, 21, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::TextField, txtSnoop, grp2, "", 1073, 305, 26, 21, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::Label, sta11, grp2, "Question Memory/High Scores", 866, 251, 197, 15, (.multiline = true)) \
    X(fw::Label, sta12, grp2, "Elephant Memory", 866, 278, 114, 15, (.multiline = true)) \
    X(fw::Label, lblSnoop, grp2, "Snoop", 866, 305, 84, 15, (.multiline = true)) \
    X(fw::TextField, txtRemember, grp2, "", 995, 299, 26, 21, (.hidden = true, .readOnly = true)) \
    X(fw::Label, StaticText14, grp2, "Remember", 866, 332, 87, 23, (.hidden = true, .multiline = true)) \
    X(fw::PushButton, cmdClearSnoop, grp2, "Clear", 1119, 307, 52, 18, (), ByExtension(Action)) \
    X(fw::PushButton, cmdClearMemory, grp2, "Clear", 1119, 253, 52, 18, (), ByExtension(Action)) \
    X(fw::PushButton, cmdClearElephant, grp2, "Clear", 1119, 280, 52, 18, (), ByExtension(Action)) \
    /* ---- hidden controls */ \
    X(fw::PushButton, cmdResume, window, "Resume", 1309, 489, 87, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdResume2, window, "Resume2", 1313, 369, 119, 19, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdReport, window, "Report", 1280, 402, 120, 18, (.hidden = true), ByExtension(Action)) \
    X(fw::TextField, txtSnoop2, window, "", 1302, 324, 147, 20, (.hidden = true)) \
    X(fw::PushButton, cmdUnanswered, window, "Unanswered", 1280, 256, 109, 16, (.hidden = true), ByExtension(Action)) \
    /* ---- header and score box */ \
    X(fw::PushButton, cmdCheat, window, "Cheat", 1131, 58, 134, 19, (), Action) \
    /* ---- button bars and media row */ \
    X(fw::GroupBox, GroupBox11, window, "", 667, 676, 599, 44, ()) \
    X(fw::PushButton, cmdTerms, GroupBox11, "Terminology", 669, 686, 103, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdBuild, GroupBox11, "Print", 903, 686, 69, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdExit, GroupBox11, "Exit", 1205, 686, 55, 20, (), Action) \
    X(fw::PushButton, cmdNotes, GroupBox11, "Notes", 776, 686, 56, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdTransfer, GroupBox11, "Transport", 976, 686, 78, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdRecall, GroupBox11, "R", 1062, 686, 29, 20, (.helpTag = "Reloads Saved Session"), ByExtension(Action)) \
    X(fw::PushButton, cmdSearch, GroupBox11, "Search", 1140, 686, 59, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdClone, GroupBox11, "CL", 1099, 686, 35, 20, (.helpTag = "Clone This Session"), ByExtension(Action)) \
    X(fw::PushButton, cmdReview1, GroupBox11, "Review", 835, 686, 64, 20, (), ByExtension(Action)) \
    /* ---- header and score box */ \
    X(fw::GroupBox, GroupBox13, window, "", 15, 1, 945, 59, ()) \
    X(fw::Label, lblChapter, GroupBox13, "Chapter", 20, 5, 100, 20, ()) \
    X(fw::TextField, txtChapter, GroupBox13, "", 27, 27, 316, 22, (.readOnly = true)) \
    X(fw::Label, lblChapter1, GroupBox13, "Question #", 342, 5, 68, 20, ()) \
    X(fw::TextField, txtQNUM, GroupBox13, "", 351, 27, 54, 22, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, lblChapter2, GroupBox13, "Database #", 403, 6, 100, 20, (.align = fw::Align::Centre)) \
    X(fw::TextField, txtCall, GroupBox13, "", 414, 27, 69, 22, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::Label, lblChapter3, GroupBox13, "Select Another Chapter", 519, 6, 174, 20, (.align = fw::Align::Centre)) \
    X(fw::TextField, txtLevel, GroupBox13, "", 769, 27, 36, 22, (.align = fw::Align::Centre, .readOnly = true), ByExtension(KeyDown), ByExtension(KeyUp)) \
    X(fw::Label, lblLevel, GroupBox13, "Level", 770, 7, 34, 20, ()) \
    X(fw::TextField, txtCount, GroupBox13, "", 817, 27, 53, 22, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, lblCount, GroupBox13, "Count", 820, 7, 49, 20, ()) \
    X(fw::TextField, txtSqlCall, GroupBox13, "", 887, 27, 54, 22, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::Label, lblTCount, GroupBox13, "Total Count", 873, 6, 80, 20, ()) \
    X(fw::Label, lblFont, GroupBox13, "Type", 700, 7, 57, 20, (.align = fw::Align::Centre), MouseDown) \
    X(fw::TextField, txtIDKey, GroupBox13, "txtIDKey", 145, 38, 172, 22, (.hidden = true)) \
    X(fw::PopupMenu, cmb1, GroupBox13, "", 488, 28, 269, 20, (.rows = "List Of Chapters", .index = 0), ByExtension(Change)) \
    /* ---- hidden controls */ \
    X(fw::PushButton, cmdElephant, window, "Elephant", 1280, 442, 118, 32, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdPrint, cmdElephant, "Print", 1309, 449, 86, 18, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdInput, cmdElephant, "Input", 1306, 450, 89, 18, (.hidden = true), ByExtension(Action)) \
    /* ---- memory and notes panels */ \
    X(fw::GroupBox, grpNotes, window, "", 851, 67, 411, 172, (.hidden = true)) \
    X(fw::TextArea, txtPrintBox, grpNotes, "", 1107, 218, 194, 8, (.hidden = true)) \
    X(MagicSpellerTA, txtNotes, grpNotes, "", 861, 79, 389, 147, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(MagicSpeller_ConstructContextualMenu), ByExtension(MagicSpellerTA_KeyDown)) \
    /* ---- question-copy panel */ \
    X(fw::GroupBox, grpQuillfin, window, "", 850, 349, 418, 323, (.hidden = true)) \
    X(fw::Listbox, List1, grpQuillfin, "", 867, 418, 238, 242, (), ByExtension(Change)) \
    X(fw::PushButton, cmdAdd, grpQuillfin, "Add", 1111, 610, 69, 20, (.disabled = true), ByExtension(Action)) \
    X(fw::TextField, txtSelectChapter, grpQuillfin, "", 867, 389, 238, 23, ()) \
    X(fw::Label, lblChapterName, grpQuillfin, "Chapter Name", 867, 370, 188, 18, ()) \
    X(fw::Label, lblQuestionCount, grpQuillfin, "Question Count", 1138, 380, 103, 23, (.align = fw::Align::Right)) \
    X(fw::TextField, txtQuestionCount, grpQuillfin, "", 1159, 410, 61, 20, (.align = fw::Align::Centre, .readOnly = true)) \
    X(fw::Label, lblDatabaseCount, grpQuillfin, "Database Count", 1130, 442, 117, 18, (.align = fw::Align::Right)) \
    X(fw::TextField, txtDatabaseCount, grpQuillfin, "", 1160, 464, 61, 20, (.align = fw::Align::Centre, .readOnly = true, .tabTyped = true)) \
    X(fw::PushButton, cmdCancel, grpQuillfin, "Cancel", 1190, 610, 59, 20, (.cancel = true), ByExtension(Action)) \
    X(fw::TextField, txtAddData, grpQuillfin, "", 1075, 360, 96, 17, (.hidden = true)) \
    X(fw::TextField, txtAddChapter, grpQuillfin, "", 985, 368, 93, 17, (.hidden = true)) \
    X(fw::TextField, txtMessage, grpQuillfin, "Choose Chapter", 1114, 499, 142, 26, (.size = 15, .textColour = 16777215, .align = fw::Align::Centre, .readOnly = true, .backColour = 13369344)) \
    X(fw::Label, lblQuillfin, grpQuillfin, "Quillfin Upgrade Module", 856, 349, 184, 20, ()) \
    X(fw::PushButton, cmdAnswer, grpQuillfin, "Answer", 1179, 576, 77, 20, (), Action) \
    X(fw::PushButton, cmdUpdateDatabase, grpQuillfin, "Update Database", 1120, 638, 130, 20, (), ByExtension(Action)) \
    /* ---- hidden controls */ \
    X(fw::TextField, txtInput, window, "", 1066, 655, 165, 21, (.hidden = true, .align = fw::Align::Centre), ByExtension(KeyDown), ByExtension(LostFocus)) \
    X(fw::TextField, txtImage, window, "", 132, -38, 218, 21, (.hidden = true)) \
    X(fw::TextField, txtCloneNum, window, "txtCloneNum", 2, 39, 113, 18, (.hidden = true)) \
    X(fw::TextField, txtKey, window, "txtKey", 329, 38, 116, 27, (.hidden = true)) \
    /* ---- question card */ \
    X(fw::GroupBox, GroupBox14, window, "", 14, 67, 828, 562, ()) \
    X(fw::Canvas, Canvas1, GroupBox14, "", 24, 78, 808, 542, (.backdrop = "Bluffc")) \
    X(fw::Label, lblA, Canvas1, "A", 63, 195, 17, 37, (.bold = true, .size = 20), MouseDown) \
    X(fw::Label, lblB1, Canvas1, "B", 63, 293, 17, 37, (.bold = true, .size = 20), KeyDown) \
    X(fw::Label, lblC, Canvas1, "C", 63, 393, 17, 37, (.bold = true, .size = 20), KeyDown) \
    X(fw::RadioButton, optC, Canvas1, "", 39, 397, 21, 28, (.size = 20), Action) \
    X(fw::Label, lblD, Canvas1, "D", 63, 495, 17, 37, (.bold = true, .size = 20), KeyDown) \
    X(fw::RadioButton, optD, Canvas1, "", 39, 500, 21, 28, (.size = 20), Action) \
    X(fw::RadioButton, optA, Canvas1, "", 39, 201, 23, 28, (), Action) \
    X(fw::RadioButton, optB, Canvas1, "", 39, 298, 22, 28, (.size = 20), Action) \
    X(fw::Canvas, radB, Canvas1, "", 38, 258, 22, 21, (.hidden = true, .backdrop = "radOff"), MouseDown) \
    X(fw::Canvas, radC, Canvas1, "", 38, 370, 22, 21, (.hidden = true, .backdrop = "radOff"), MouseDown) \
    X(fw::Canvas, radD, Canvas1, "", 40, 462, 22, 21, (.hidden = true, .backdrop = "radOff"), MouseDown) \
    X(fw::Canvas, radA, Canvas1, "", 33, 169, 22, 21, (.hidden = true, .backdrop = "radOff"), MouseDown) \
    X(MagicSpellerTA, txtA, Canvas1, "", 88, 208, 735, 95, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(GotFocus), ByExtension(MagicSpellerTA_KeyDown)) \
    X(MagicSpellerTA, txtB, Canvas1, "", 88, 305, 735, 95, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(GotFocus), ByExtension(MagicSpellerTA_KeyDown)) \
    X(MagicSpellerTA, txtC, Canvas1, "", 88, 405, 735, 95, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(MagicSpellerTA_KeyDown)) \
    X(MagicSpellerTA, txtD, Canvas1, "", 88, 507, 735, 95, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(GotFocus), ByExtension(MagicSpellerTA_KeyDown)) \
    X(MagicSpellerTA, txtQuestion, Canvas1, "", 47, 90, 776, 106, (.noFocusRing = true, .readOnly = true, .noBorder = true, .styled = true), ByExtension(GotFocus), ByExtension(MagicSpellerTA_KeyDown)) \
    /* ---- random-test panel */ \
    X(fw::Canvas, canChapters, window, "", 2, 63, 840, 557, (.hidden = true)) \
    X(fw::PushButton, cmdLoadList, canChapters, "cmdLoadList", 159, 552, 132, 23, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdCancel1, canChapters, "Cancel", 744, 519, 66, 20, (.cancel = true), ByExtension(Action)) \
    X(fw::PushButton, cmdClear, canChapters, "Clear Box", 630, 519, 78, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdCreate, canChapters, "Create Test", 480, 519, 98, 20, (.isDefault = true), ByExtension(Action)) \
    X(fw::TextField, txtNum, canChapters, "", 411, 517, 43, 22, (.align = fw::Align::Centre), ByExtension(KeyDown)) \
    X(fw::Label, staQ, canChapters, "Enter Number Of Questions -->", 205, 517, 208, 20, ()) \
    X(fw::PushButton, cmdHelp, canChapters, "Help", 34, 521, 66, 20, (), ByExtension(Action)) \
    X(fw::Listbox, List12, canChapters, "", 345, 138, 285, 368, (.draggableRows = true), ByExtension(DropObject), ByExtension(Open), ByExtension(Change), ByExtension(DoubleClick), ByExtension(MouseEnter)) \
    X(fw::Listbox, List11, canChapters, "", 46, 136, 285, 370, (.draggableRows = true), ByExtension(DoubleClick), ByExtension(Change), ByExtension(MouseEnter)) \
    X(fw::TextField, txtCount2, canChapters, "", 637, 138, 41, 21, (.align = fw::Align::Right)) \
    X(fw::Label, staC, canChapters, "Count:", 637, 118, 96, 21, ()) \
    X(fw::Label, staI, canChapters, "Chapters To Include In Random Test", 349, 112, 259, 23, ()) \
    X(fw::TextField, txtList, canChapters, "", 185, 105, 94, 19, (.hidden = true)) \
    X(fw::Label, staChap, canChapters, "Available Chapters", 40, 112, 224, 21, ()) \
    /* ---- button bars and media row */ \
    X(fw::GroupBox, GroupBox9, window, "", 2, 676, 324, 44, ()) \
    X(fw::PushButton, cmdFirst, GroupBox9, "First", 12, 686, 69, 20, (.helpTag = "Move to first question"), Action) \
    X(fw::PushButton, cmdPrevious, GroupBox9, "<Back<", 88, 686, 69, 20, (.helpTag = "Move back a question"), Action) \
    X(fw::PushButton, cmdNext, GroupBox9, ">Next>", 170, 686, 69, 20, (.helpTag = "Move forward one question", .isDefault = true), Action) \
    X(fw::PushButton, cmdLast, GroupBox9, "Last", 248, 686, 69, 20, (.helpTag = "Move to last question", .isDefault = true), Action) \
    X(fw::GroupBox, GroupBox10, window, "", 329, 676, 331, 44, ()) \
    X(fw::PushButton, cmdNew, GroupBox10, "New", 342, 686, 69, 20, (.disabled = true, .isDefault = true), ByExtension(Action)) \
    X(fw::PushButton, cmdSave, GroupBox10, "Save", 420, 686, 69, 20, (.disabled = true, .isDefault = true), ByExtension(Action)) \
    X(fw::PushButton, cmdSave2, GroupBox10, "Update", 501, 686, 69, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdDelete, GroupBox10, "Delete", 580, 686, 69, 20, (.disabled = true, .isDefault = true), ByExtension(Action)) \
    X(fw::PushButton, cmdAnswer2, window, "Answer", 15, 640, 66, 20, (.hidden = true), Action) \
    X(fw::GroupBox, GroupBox12, window, "", 93, 631, 128, 40, ()) \
    X(fw::PushButton, cmdRead, GroupBox12, "Read", 102, 641, 50, 20, (.helpTag = "Reads question out loud"), ByExtension(Action)) \
    X(fw::PushButton, cmdStop, GroupBox12, "Stop", 162, 641, 49, 20, (.helpTag = "Stops speech"), ByExtension(Action)) \
    X(fw::CheckBox, chkSpeak, window, "", 228, 645, 18, 15, ()) \
    X(fw::Label, lblSpeak, window, "Use Voice Assist", 248, 643, 109, 17, (.bold = true), ByExtension(MouseDown)) \
    X(fw::TextField, txtAnswer, window, "", 369, 638, 44, 29, (.hidden = true, .bold = true, .size = 20, .align = fw::Align::Centre, .readOnly = true, .limit = 1), ByExtension(KeyDown)) \
    X(fw::TextField, txtSA, window, "", 422, 638, 107, 29, (.hidden = true, .bold = true, .size = 20, .align = fw::Align::Centre)) \
    X(fw::PushButton, cmdPicture, window, "P", 542, 640, 26, 20, (.helpTag = "Shows stored picture"), ByExtension(Action)) \
    X(fw::PushButton, cmdVideo, window, "V", 580, 640, 26, 20, (.helpTag = "Shows stored video"), ByExtension(Action)) \
    X(fw::PushButton, cmdTeach2, window, "T", 618, 640, 26, 20, (.hidden = true, .helpTag = "Speaks information stored in Teach Mode"), ByExtension(Action)) \
    X(fw::PushButton, cmdImage, window, "Images", 655, 640, 62, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdSpell, window, "Spell", 725, 640, 57, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdTeach, window, "Teach", 788, 640, 54, 20, (.hidden = true, .isDefault = true), ByExtension(Action)) \
    /* ---- type panel */ \
    X(fw::Canvas, canFont, window, "", 558, 58, 383, 231, (.hidden = true, .backdrop = "Beach3")) \
    /* ---- hidden controls */ \
    X(fw::Timer, Timer1, window, "", 0, 0, 0, 0, (.timer = fw::TimerMode::Repeating, .period = 1), Action) \
    X(fw::Timer, Timer2, window, "", 0, 0, 0, 0, (.period = 500), ByExtension(Action)) \
    /* ---- type panel */ \
    X(fw::PushButton, cmdUpdate, canFont, "Update", 806, 269, 69, 20, (.hidden = true), Action) \
    X(fw::GroupBox, GroupBox16, canFont, "", 572, 64, 359, 210, ()) \
    X(fw::Label, StaticText16, GroupBox16, "Type Face", 585, 75, 96, 16, (.textColour = 16777215)) \
    X(fw::TextField, txtFont, GroupBox16, "", 587, 98, 240, 20, ()) \
    X(fw::Label, StaticText17, GroupBox16, "Size", 860, 80, 51, 15, (.textColour = 16777215, .align = fw::Align::Centre)) \
    X(fw::TextField, txtFontSize, GroupBox16, "", 861, 97, 50, 20, (.align = fw::Align::Right), KeyDown) \
    X(fw::Label, StaticText18, GroupBox16, "Font Color", 840, 125, 80, 14, (.textColour = 16777215, .align = fw::Align::Right)) \
    X(fw::Rectangle, recTextColor, GroupBox16, "", 868, 148, 37, 37, (.fillColour = 16777215, .borderColour = 0, .borderWidth = 1), MouseDown) \
    X(fw::PushButton, cmdOk, GroupBox16, "Ok", 852, 245, 68, 20, (), Action) \
    X(fw::PushButton, cmdDefaults, GroupBox16, "Defaults", 582, 245, 78, 20, (), Action) \
    X(fw::TextField, txtColor, GroupBox16, "", 783, 64, 79, 15, (.hidden = true)) \
    X(fw::PushButton, cmdColor, GroupBox16, "Untitled", 779, 202, 117, 15, (.hidden = true), Action) \
    X(fw::ComboBox, cmb2, GroupBox16, "", 587, 129, 240, 21, (), Open, Change) \
    X(fw::TextField, txtP, GroupBox16, "txtP", 859, 234, 37, 21, (.hidden = true)) \
    X(fw::TextField, txtE, GroupBox16, "txtE", 796, 234, 64, 23, (.hidden = true)) \
    /* ---- saved-sessions panel */ \
    X(fw::Canvas, CanRecall, window, "", 2, 74, 840, 556, (.hidden = true), ByExtension(MouseEnter)) \
    X(fw::PushButton, cmdOldLoad, CanRecall, "Old Load", 360, 532, 87, 20, (.hidden = true, .disabled = true), ByExtension(Action)) \
    X(fw::PushButton, cmdDelete2, CanRecall, "Delete", 367, 571, 70, 20, (.disabled = true), ByExtension(Action)) \
    X(fw::PushButton, cmdCancel2, CanRecall, "Cancel", 717, 571, 68, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdDeleteAll, CanRecall, "Delete All", 492, 571, 79, 20, (), ByExtension(Action)) \
    X(fw::TextField, txtID, CanRecall, "", 37, 112, 49, 22, (.readOnly = true)) \
    X(fw::TextField, txtChapter2, CanRecall, "", 98, 112, 401, 21, ()) \
    X(fw::Label, staID, CanRecall, "ID", 37, 93, 42, 20, ()) \
    X(fw::Label, sta15, CanRecall, "Chapter Name", 96, 93, 169, 20, ()) \
    /* ---- hidden controls */ \
    X(fw::Timer, Timer3, window, "", 0, 0, 0, 0, (.period = 1), Action) \
    X(fw::Timer, Timer4, window, "", 0, 0, 0, 0, (.period = 1), Action) \
    X(fw::Timer, Timer5, window, "", 0, 0, 0, 0, (.period = 1), Action) \
    /* ---- saved-sessions panel */ \
    X(fw::TextField, txtLook, CanRecall, "", 51, 521, 96, 19, (.hidden = true)) \
    X(fw::PushButton, cmdLoad, CanRecall, "Load", 273, 571, 70, 20, (.disabled = true), ByExtension(Action)) \
    X(fw::GroupBox, GroupBox15, CanRecall, "", 37, 145, 736, 375, ()) \
    X(fw::Listbox, List2, GroupBox15, "", 61, 165, 700, 335, (.columns = 5, .widths = "30, 75, 200, 340, 600", .heading = true), ByExtension(Change), ByExtension(MouseEnter), ByExtension(DoubleClick)) \
    /* ---- hidden controls */ \
    X(fw::Timer, Timer6, window, "", 0, 0, 0, 0, (.period = 0), ByExtension(Action)) \
    X(fw::Canvas, Canvas4, window, "", 11, 1, 109, 90, (.hidden = true), ByExtension(MouseDown)) \
    X(fw::PushButton, cmdCopy, window, "Copy", 1208, 228, 57, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::TextField, txtLastClone, window, "txtLastClone", 970, 56, 89, 22, (.hidden = true)) \
    X(fw::MoviePlayer, mov1, window, "", 2, 3, 53, 44, (.hidden = true, .autoResize = true, .border = false, .speaker = true, .hasStep = true, .autoplay = false, .looping = false, .palindrome = false, .playerType = 0, .controller = 2)) \
    X(fw::PushButton, cmdReview, window, "Review", 227, 672, 64, 20, (.hidden = true, .isDefault = true), ByExtension(Action)) \
    X(fw::Timer, Timer7, window, "", 0, 0, 0, 0, (.period = 0), ByExtension(Action)) \
    X(fw::TextField, txtTemp, window, "", 888, 662, 161, 19, (.hidden = true)) \
    X(fw::Timer, Timer8, window, "", 0, 0, 0, 0, (.period = 10), Action) \
    X(fw::PushButton, cmdReport2, window, "Report2", 1292, 280, 105, 19, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdResume3, window, "Resume3", 1287, 130, 109, 15, (.hidden = true), ByExtension(Action)) \
    X(fw::TextField, txtSkin, window, "", 1297, 187, 103, 19, (.hidden = true)) \
    X(fw::PushButton, cmdFindFast, window, "Find Fast", 1277, 28, 111, 15, (.hidden = true), Action) \
    X(fw::TextField, txtTeach, window, "", 323, -38, 192, 14, (.hidden = true)) \
    X(fw::TextField, txtChapterLook, window, "", -161, 7, 218, 19, (.hidden = true)) \
    X(fw::TextField, txtK, window, "", -126, 78, 129, 20, (.hidden = true)) \
    X(fw::TextField, txtVideo, window, "", 40, -38, 146, 18, (.hidden = true)) \
    X(fw::TextField, txtQNUMLook, window, "", 700, -39, 143, 19, (.hidden = true)) \
    X(fw::TextField, txtLastScore, window, "", 1297, -8, 80, 22, (.hidden = true)) \
    X(fw::TextField, txtCloneTell, window, "txtCloneTell", 850, -28, 123, 23, (.hidden = true))
// clang-format on
