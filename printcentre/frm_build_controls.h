#pragma once
// The printing centre's controls, one row per control in creation order (see
// framework/WINDOWS.md). Labels are bold and white (16777215); the option
// captions are white as well, on the dark blue backdrop. The term
// printouts' buttons are handled by the terminology folder, the answer keys',
// flashcards', pictures' and correct answers' by the printing folder
// (ByExtension).
// Hidden fields and buttons carry values and procedures between handlers.
#include "framework/controls.h"

// clang-format off
#define FRMBUILD_CONTROLS(X) \
    X(fw::GroupBox, GroupBox1, window, "", 29, 36, 298, 344, ()) \
    X(fw::RadioButton, optNoAnswers, GroupBox1, "Print Test Without Answers", 45, 52, 216, 24, (.textColour = 16777215), Action) \
    X(fw::RadioButton, optAnswers, GroupBox1, "Print Test With Answers", 45, 87, 230, 24, (.textColour = 16777215), Action) \
    X(fw::RadioButton, optNotes, GroupBox1, "Print Test With Notes But No Answers", 45, 123, 260, 24, (.textColour = 16777215), Action) \
    X(fw::RadioButton, optNotesAnswers, GroupBox1, "Print Test With Notes And Answers", 45, 159, 249, 24, (.textColour = 16777215), Action) \
    X(fw::PushButton, cmdAnswers, GroupBox1, "Print Answers", 93, 248, 165, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdBuild, GroupBox1, "Build Test ", 109, 195, 127, 21, (.disabled = true), Action) \
    X(fw::PushButton, cmdAnswerSheet, GroupBox1, "Print Answer Sheets", 93, 289, 165, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdCorrection, GroupBox1, "Print Answer Sheet Correction Key", 58, 334, 236, 20, (), ByExtension(Action)) \
    X(fw::Line, Line1, GroupBox1, "", 42, 245, 262, 0, (.borderColour = 0, .borderWidth = 1, .points = fw::LinePoints{42, 245, 304, 245})) \
    X(fw::PushButton, cmdExit, window, "Exit", 1184, 435, 63, 21, (), Action) \
    X(fw::PushButton, cmdPrintPictures, window, "Print Questions With Images", 44, 435, 261, 20, (), ByExtension(Action)) \
    X(fw::TextField, txtTerms, window, "txtTerms", 461, 427, 172, 22, (.hidden = true)) \
    X(fw::TextField, txtDef, window, "txtDef", 879, 420, 161, 29, (.hidden = true)) \
    X(fw::TextField, txtN, window, "txtN", 370, 419, 110, 20, (.hidden = true)) \
    X(fw::TextField, txtP, window, "txtP", 368, 434, 97, 21, (.hidden = true)) \
    X(fw::GroupBox, GroupBox3, window, "", 860, 37, 372, 201, ()) \
    X(fw::PushButton, cmCustomTest, GroupBox3, "Print Your Custom Test", 888, 56, 196, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdCustomJeopardy, GroupBox3, "Print Your Custom Jeopardy Test", 888, 90, 236, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdGlossary, GroupBox3, "Print Terminology Glossary", 888, 128, 229, 20, (), ByExtension(Action)) \
    X(fw::CheckBox, chkNumbered, GroupBox3, "Number?", 1129, 132, 78, 19, (.textColour = 16777215)) \
    X(fw::PushButton, cmdTermTest, GroupBox3, "Random Terminology Test", 888, 165, 196, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdRanJep, GroupBox3, "Random Jeopardy Test", 888, 201, 190, 20, (), ByExtension(Action)) \
    X(fw::TextField, txtRanTest, GroupBox3, "", 1092, 165, 38, 19, (.align = fw::Align::Right)) \
    X(fw::TextField, txtJep, GroupBox3, "", 1092, 200, 38, 20, (.align = fw::Align::Right)) \
    X(fw::Label, StaticText4, GroupBox3, "# Questions", 1142, 165, 81, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::Label, StaticText5, GroupBox3, "# Questions", 1142, 200, 81, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::GroupBox, GroupBox4, window, "", 870, 293, 317, 127, ()) \
    X(fw::PushButton, cmdFlash1, GroupBox4, "Print Side 1 Of Flashcards", 912, 314, 233, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdFlash2, GroupBox4, "Print Side 2 Of Flashcards", 912, 352, 230, 20, (), ByExtension(Action)) \
    X(fw::PushButton, cmdRead, GroupBox4, "Help", 1123, 390, 49, 20, (), ByExtension(Action)) \
    X(fw::GroupBox, GroupBox5, window, "", 348, 37, 496, 387, ()) \
    X(fw::GroupBox, GroupBox2, GroupBox5, "", 409, 69, 374, 122, ()) \
    X(fw::RadioButton, optDefaultTitle, GroupBox2, "Use Default Title", 421, 87, 144, 25, (.textColour = 16777215, .checked = true), Action) \
    X(fw::TextField, txtTestTitle, GroupBox2, "", 421, 152, 348, 20, (.align = fw::Align::Centre)) \
    X(fw::Label, StaticText1, GroupBox2, "Test Title", 519, 127, 157, 16, (.bold = true, .textColour = 16777215, .align = fw::Align::Centre)) \
    X(fw::RadioButton, optCustomTitle, GroupBox2, "Custom Title", 628, 90, 141, 18, (.textColour = 16777215), Action) \
    X(fw::Rectangle, recTitleColor, GroupBox5, "", 472, 233, 61, 51, (.fillColour = 16777215, .borderColour = 0, .borderWidth = 1), MouseDown) \
    X(fw::Rectangle, recTextColor, GroupBox5, "", 648, 233, 61, 51, (.fillColour = 16777215, .borderColour = 0, .borderWidth = 1), MouseDown, KeyDown) \
    X(fw::PopupMenu, popFont, GroupBox5, "", 371, 360, 222, 40, (.rows = "Change Font", .index = 0), Open, Change) \
    X(fw::TextField, txtFont, GroupBox5, "", 373, 327, 220, 21, ()) \
    X(fw::PushButton, cmdRestore, GroupBox5, "Defaults", 441, 393, 77, 20, (), Action) \
    X(fw::TextField, txtFontSize, GroupBox5, "", 739, 326, 51, 22, (.align = fw::Align::Right), LostFocus) \
    X(fw::Label, StaticText2, GroupBox5, "Typeface", 373, 302, 210, 24, (.bold = true, .textColour = 16777215)) \
    X(fw::Label, StaticText3, GroupBox5, "Printer Font", 599, 301, 106, 19, (.bold = true, .textColour = 16777215, .align = fw::Align::Centre)) \
    X(fw::PushButton, cmdChange, GroupBox5, "Change", 684, 361, 66, 20, (), Action) \
    X(fw::Label, StaticText6, GroupBox5, "Title Color", 441, 202, 123, 24, (.bold = true, .textColour = 16777215, .align = fw::Align::Centre)) \
    X(fw::Label, StaticText7, GroupBox5, "Text  Color", 617, 202, 123, 24, (.bold = true, .textColour = 16777215, .align = fw::Align::Centre)) \
    X(fw::Label, StaticText8, GroupBox5, "Screen Font Size", 711, 301, 119, 19, (.bold = true, .textColour = 16777215)) \
    X(fw::TextField, txtPrintFont, GroupBox5, "", 627, 326, 51, 22, (.align = fw::Align::Right)) \
    X(fw::Label, StaticText10, GroupBox5, "Test Title", 409, 48, 244, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::TextField, txtCount, window, "txtCount", 497, 439, 115, 24, (.hidden = true)) \
    X(fw::PushButton, cmdTitleColor, window, "Title Color", 654, 420, 99, 21, (.hidden = true), Action) \
    X(fw::PushButton, cmdTextColor, window, "Text Color", 759, 436, 99, 20, (.hidden = true), Action) \
    X(fw::PushButton, PushButton1, window, "Print Question And Correct Answer", 44, 392, 261, 20, (.cancel = true), ByExtension(Action)) \
    X(fw::Label, StaticText9, window, "Titles And Typefaces", 348, 12, 244, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::Label, StaticText11, window, "Choose Print Options", 29, 12, 244, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::Label, StaticText12, window, "Terminology Section", 860, 12, 244, 20, (.bold = true, .textColour = 16777215)) \
    X(fw::Label, StaticText13, window, "Flash Cards", 869, 270, 244, 20, (.bold = true, .textColour = 16777215))
// clang-format on
