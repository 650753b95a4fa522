/*
 * Declares the hub's controls, its menu items and three handler names without an item as X-macro
 * lists that frm_contents.h and frm_contents.cpp expand. Each control row gives type, name,
 * parent, text, bounds, settings and the events it handles; menu entries are M(name), with the
 * handler _<name>_Action. Both the members of frmContents and their definitions come from the same
 * list, so a row added, renamed or removed here changes both. Hidden fields hold state: txtK names
 * the chosen chapter, txtCheck the destination as stored, txtRename the typed destination, and
 * lblSelect the pending operation.
 */
#pragma once
// The hub's controls, one row per control in creation order (see
// framework/WINDOWS.md): X(type, name, inside, caption or text, left, top,
// width, height, (settings), events...). Colours are 0xRRGGBB written in
// decimal: 5000268 is (76, 76, 76), 16777215 white. Many hidden fields lie
// outside the 1280 x 778 content area on purpose: they are variables and
// procedures other code reads, writes and presses.
#include "framework/controls.h"

// clang-format off
#define FRMCONTENTS_CONTROLS(X) \
    X(fw::GroupBox, GroupBox1, window, "", 395, 197, 302, 303, ()) \
    X(fw::Label, staCount, GroupBox1, "Untitled", 412, 228, 271, 242, (.textColour = 16777215, .multiline = true)) \
    X(fw::Label, lbl2, GroupBox1, "Question Bank Information:", 404, 205, 180, 19, (.bold = true)) \
    X(fw::PushButton, cmdReset, GroupBox1, "Reset Stats", 404, 467, 91, 21, (.hidden = true), Action) \
    X(fw::PushButton, cmdReport2, GroupBox1, "Print", 626, 470, 57, 18, (.size = 10), ByExtension(Action)) \
    X(fw::TextField, txtN, window, "", 1203, -7, 57, 19, (.hidden = true)) \
    X(fw::GroupBox, grp1, window, "", 399, 18, 861, 161, ()) \
    X(fw::Label, staScores, grp1, "Untitled", 408, 43, 314, 130, (.bold = true, .align = fw::Align::Right, .multiline = true)) \
    X(fw::Label, staScores2, grp1, "Untitled", 732, 43, 381, 136, (.multiline = true)) \
    X(fw::CheckBox, chkQuestions, staScores2, "", 938, 151, 22, 22, ()) \
    X(fw::Label, lbl1, grp1, "Last Session Information:", 411, 26, 166, 18, (.bold = true, .multiline = true)) \
    X(fw::PushButton, cmdReLoad, grp1, "Resume Test", 1116, 90, 128, 21, (), Action) \
    X(fw::Label, lbl5, grp1, "Skin", 1071, 28, 54, 15, (.bold = true)) \
    X(fw::PushButton, cmdPrint, grp1, "Print Test Results", 1116, 123, 134, 21, (), ByExtension(Action)) \
    X(fw::Label, txtChk, grp1, "Include All Questions Incorrectly Answered?", 958, 150, 299, 23, (.bold = true)) \
    X(fw::PopupMenu, cmbSkin, grp1, "", 1064, 47, 180, 20, (.rows = "Available Skins"), Change) \
    X(fw::TextField, txtSkin1, grp1, "", 921, 18, 136, 23, (.hidden = true)) \
    X(fw::TextField, txtSkin, window, "", 593, 8, 136, 23, (.hidden = true)) \
    X(fw::TextField, txtQNUMLook, window, "", 1027, 817, 176, 26, (.hidden = true)) \
    X(fw::TextField, txtTC, txtQNUMLook, "", 1075, 819, 74, 21, (.hidden = true)) \
    X(fw::TextField, txtDate, window, "", 1022, 821, 175, 18, (.hidden = true)) \
    X(fw::TextField, txtIncorrect, window, "txtIncorrect", 1007, 821, 128, 32, (.hidden = true)) \
    X(fw::GroupBox, GroupBox2, window, "", 1028, 710, 216, 46, ()) \
    X(fw::PushButton, cmdTerms, GroupBox2, "Terminology", 1038, 722, 105, 21, (), ByExtension(Action)) \
    X(fw::PushButton, cmdExit, GroupBox2, "Exit", 1160, 722, 75, 21, (.helpTag = "Exit Program", .cancel = true), Action) \
    X(fw::GroupBox, GroupBox3, window, "", 395, 514, 302, 135, ()) \
    X(fw::PushButton, PushButton1, GroupBox3, "Load Unanswered Questions Only", 412, 574, 277, 20, (), Action) \
    X(fw::PushButton, cmdLoadChapter, GroupBox3, "Load Chapter", 412, 536, 127, 20, (), Action) \
    X(fw::PushButton, cmdLoadAll, GroupBox3, "Load All Chapters", 556, 536, 127, 20, (), Action) \
    X(fw::PushButton, PushButton2, GroupBox3, "Load Questions From Elephant Memory", 412, 611, 277, 20, (), Action) \
    X(fw::GroupBox, GroupBox4, window, "", 709, 197, 551, 452, ()) \
    X(fw::Label, lbl3, GroupBox4, "List Of Incorrectly Answered Questions:", 855, 204, 285, 19, (.bold = true)) \
    X(fw::Listbox, List2, GroupBox4, "", 725, 228, 519, 404, (), Open, CellTextPaint, DoubleClick, CellBackgroundPaint) \
    X(fw::GroupBox, GroupBox5, window, "", 13, 18, 363, 534, ()) \
    X(fw::TextField, txtChapter, GroupBox5, "ALL", 20, 47, 349, 23, ()) \
    X(fw::Label, lblChapter, GroupBox5, "Chapter", 20, 24, 56, 21, (.bold = true, .textColour = 5000268)) \
    X(fw::Listbox, List1, GroupBox5, "", 20, 82, 349, 459, (.bold = true, .noFocusRing = true), Change, MouseEnter, CellTextPaint, DoubleClick, CellBackgroundPaint) \
    X(fw::Label, Reset, GroupBox5, "Find All", 312, 24, 57, 15, (.bold = true, .helpTag = "Resets Database To All"), KeyDown, MouseDown) \
    /* lblScore wide enough for "New High Score --> " at every scale, the score and "%" after it; */ \
    /* up to "Find All" to say the high score could not be read (no score or "%" then). */ \
    X(fw::Label, txtLastScore, GroupBox5, "", 179, 24, 25, 20, (.size = 10, .align = fw::Align::Right)) \
    X(fw::Label, lblScore, GroupBox5, "High Score -->", 84, 25, 224, 20, (.size = 10)) \
    X(fw::Label, lblPercent, GroupBox5, "%", 205, 24, 14, 20, (.size = 10)) \
    X(fw::TextField, txtK, window, "All", 854, -7, 244, 21, (.hidden = true)) \
    X(fw::PushButton, cmdGet, window, "Get", 1029, 781, 158, 19, (.hidden = true), Action) \
    X(fw::TextField, txtCount, window, "", 1013, 819, 125, 30, (.hidden = true)) \
    X(fw::TextField, txtTime2, txtCount, "", 1030, 821, 89, 25, (.hidden = true)) \
    X(fw::TextField, txtScore, txtCount, "", 1016, 822, 119, 24, (.hidden = true)) \
    X(fw::TextField, txtQuestion, window, "txtQuestion", 1064, 825, 28, 36, (.hidden = true)) \
    X(fw::TextField, txtUser, window, "", 108, 799, 192, 23, (.hidden = true, .align = fw::Align::Centre)) \
    X(fw::Label, StaticText2, window, "User:", 39, 792, 37, 21, (.hidden = true, .textColour = 5000268)) \
    X(fw::TextField, txtTime, window, "", 1016, 821, 130, 20, (.hidden = true)) \
    X(fw::Label, StaticText3, window, "Total Answered", 1027, 816, 102, 20, (.hidden = true)) \
    X(fw::TextField, txtChapterLook, window, "", 993, 825, 167, 31, (.hidden = true)) \
    X(fw::Label, StaticText4, txtChapterLook, "Total Correct", 1018, 825, 80, 18, (.hidden = true)) \
    X(fw::TextField, txtCC, txtChapterLook, "", 1016, 826, 82, 22, (.hidden = true)) \
    X(fw::Label, StaticText5, txtCC, "%", 1038, 829, 38, 15, (.hidden = true)) \
    X(fw::TextField, txtXX, txtChapterLook, "", 993, 836, 93, 19, (.hidden = true)) \
    X(fw::TextField, txtCorrect, txtChapterLook, "", 1030, 832, 116, 24, (.hidden = true)) \
    X(fw::TextField, txtCheck, window, "", 323, 840, 261, 21, (.hidden = true)) \
    X(fw::TextField, txtUn, window, "", 620, 812, 56, 25, (.hidden = true)) \
    X(fw::PushButton, cmdReview, window, "Try New Review Feature", 347, 792, 178, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdFindNew, window, "New Questions", 709, 661, 137, 20, (.hidden = true, .helpTag = "Loads new questions added to this version of the application.", .isDefault = true), ByExtension(Action)) \
    X(fw::GroupBox, grpQuillfin, window, "", 13, 564, 356, 192, (.hidden = true)) \
    X(fw::PushButton, cmdCancel, grpQuillfin, "Cancel", 301, 720, 59, 20, (), Action) \
    X(fw::PushButton, cmdCopy, grpQuillfin, "Copy", 163, 720, 55, 20, (), Action) \
    X(fw::PushButton, cmdMerge, grpQuillfin, "Merge", 94, 720, 64, 20, (), Action) \
    X(fw::PushButton, cmdRename, grpQuillfin, "Commit", 223, 719, 73, 20, (.hidden = true), Action) \
    X(fw::PushButton, cmdSave, grpQuillfin, "Save", 167, 687, 61, 20, (.disabled = true), Action) \
    X(fw::PushButton, cmdNew, grpQuillfin, "Add New Chapter", 20, 687, 131, 20, (), Action) \
    X(fw::Label, lbl4, grpQuillfin, "Quillfin Upgrade Module", 27, 564, 184, 23, ()) \
    X(fw::Label, lblSelect, grpQuillfin, "", 265, 568, 98, 19, (.align = fw::Align::Right)) \
    X(fw::Label, lblSource, grpQuillfin, "Source", 27, 588, 321, 17, ()) \
    X(fw::TextField, txtNewChapter, grpQuillfin, "", 27, 609, 328, 21, (.disabled = true)) \
    X(fw::Label, lblDes, grpQuillfin, "Destination", 27, 633, 321, 16, ()) \
    X(fw::TextField, txtRename, grpQuillfin, "", 27, 652, 327, 24, (.hidden = true)) \
    X(fw::PushButton, cmdDelete, grpQuillfin, "Delete Chapter", 246, 686, 114, 20, (), Action) \
    X(fw::PushButton, cmdInput, grpQuillfin, "Rename", 20, 720, 68, 20, (), Action) \
    X(fw::TextField, txtDetect, window, "txtDetect", 214, 747, 160, 22, (.hidden = true)) \
    X(fw::TextField, txtWz, window, "", 779, 834, 80, 22, (.hidden = true)) \
    /* Fires once as soon as the event loop runs after the window has opened. */ \
    X(fw::Timer, Timer2, window, "", 0, 0, 0, 0, (.timer = fw::TimerMode::Once, .period = 0), Action) \
    X(fw::PushButton, cmdMistakes, window, "Load Incorrect Questions Only", 1051, 661, 209, 20, (.helpTag = "Loads questions from the selected chapter that were previously answered incorrectly"), Action) \
    X(fw::PushButton, cmdChange, window, "Updated Questions", 863, 661, 163, 20, (.hidden = true, .helpTag = "Loads all questions that have been updated since the previous software release."), ByExtension(Action)) \
    X(fw::PushButton, cmdScene, window, "Scenario Questions", 855, 720, 163, 20, (.hidden = true, .helpTag = "Searches database for all secenario based questions", .isDefault = true), ByExtension(Action)) \
    X(fw::PushButton, cmdSkill, window, "National Registry Skill Sheets", 741, 693, 229, 20, (.hidden = true), ByExtension(Action)) \
    X(fw::PushButton, cmdNR, window, "National Registry Simulation Test", 725, 736, 229, 20, (.hidden = true), ByExtension(Action))
// clang-format on

// The items of the first menu bar the hub handles: M(item) for each; the
// handler is _<item>_Action.
// clang-format off
#define FRMCONTENTS_MENU_ITEMS(M) \
    M(FileQuit) \
    M(FileEnd) \
    M(mnuMax) \
    M(mnuNormal) \
    M(Options_Upgrade) \
    M(AccessC) \
    M(Help_User_Guide) \
    M(HelpAccessInstructionVideos) \
    M(HelpAboutTollcrest)
// clang-format on

// Three names no item carries, bound to handlers all the same.
// clang-format off
#define FRMCONTENTS_NAMES_WITHOUT_ITEM(M) \
    M(Quit) \
    M(AboutC) \
    M(ClearClearChpterScoreMemory)
// Joins both lists, so FW_DEFINE_MENU_HANDLERS binds all twelve names: the nine items and the
// three without one. A name added to either list is bound here, but still needs its _<name>_Action
// handler defined.
#define FRMCONTENTS_BOUND_MENU_NAMES(M) FRMCONTENTS_MENU_ITEMS(M) FRMCONTENTS_NAMES_WITHOUT_ITEM(M)
// clang-format on
