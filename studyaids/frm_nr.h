#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "studyaids/registry_about_text.h"

// clang-format off
#define FRMNR_CONTROLS(X) \
    X(fw::Listbox, List1, window, "", 32, 100, 263, 100, (), Change, DoubleClick) \
    X(fw::TextField, txtChapter, window, "", 32, 66, 263, 22, (.readOnly = true)) \
    X(fw::PushButton, cmdExit, window, "Exit", 887, 327, 61, 20, (), Action) \
    X(fw::Label, StaticText1, window, "Chapter Name", 32, 40, 267, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Label, StaticText2, window, "About This Test", 681, 25, 267, 20, (.bold = true, .textColour = 0xFFFFFF, .align = fw::Align::Centre)) \
    X(fw::TextField, txtK, window, "", 266, 12, 108, 22, (.hidden = true)) \
    X(fw::TextField, txtLastScore, window, "", 70, 326, 155, 16, (.hidden = true)) \
    X(fw::Label, txtAir, window, "NR - Airway, Respiration, And Ventilation", 386, 65, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Label, txtHeart, window, "NR - Cardiology And Resuscitation", 386, 93, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Label, txtMed, window, "NR - Medical And OB-Gyn", 386, 154, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Label, txtEMS, window, "NR - EMS Operations", 386, 183, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::TextField, txt1, window, "", 333, 65, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::TextField, txt2, window, "", 333, 93, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::TextField, txt4, window, "", 333, 154, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::TextField, txt5, window, "", 333, 183, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, StaticText8, window, "High Scores", 370, 25, 164, 20, (.bold = true, .textColour = 0xFFFFFF, .align = fw::Align::Centre)) \
    X(fw::TextField, txt3, window, "", 333, 124, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, txtTra, window, "NR - Trauma", 386, 124, 176, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Label, txtAverage, window, "Average Score", 386, 224, 171, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::Line, Line1, window, "", 331, 214, 224, 0, (.borderColour = 0xFFFFFF, .borderWidth = 3)) \
    X(fw::TextField, txtScore, window, "", 333, 225, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::PushButton, cmdLaunch, window, "Launch Chapter", 106, 214, 115, 20, (), Action) \
    X(fw::TextArea, txtRead, window, kRegistryAboutText, 696, 50, 254, 261, (.size = 12, .readOnly = true, .styled = true)) \
    X(fw::PushButton, cmdRead, window, "Read", 793, 326, 60, 20, (), Action) \
    X(fw::Label, txtAll, window, "NR - All Categories", 386, 258, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::TextField, txtScore1, window, "", 333, 259, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, txtAll1, window, "NR - Total Average", 386, 300, 285, 20, (.bold = true, .textColour = 0xFFFFFF)) \
    X(fw::TextField, txtTotal, window, "", 333, 301, 40, 20, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Line, Line2, window, "", 331, 290, 224, 0, (.borderColour = 0xFFFFFF, .borderWidth = 3))
// clang-format on

// The registry exam simulation: six fixed "NR - " chapters of the bank with
// their high scores, the average of the five categories and a total, any of
// them launched as an ordinary test. Only a hidden button of the hub opens it.
class frmNR : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNR";

    db::Database ZelD; // a fresh connection at every refresh of the scores
    db::RecordSet rs;  // the latest high-score look-up

    FW_CONTROL_MEMBERS(frmNR, FRMNR_CONTROLS)

    // Reconnects and fills the eight score fields.
    // False when the bank cannot be opened (the user gave up on a busy one).
    bool GetScore();

protected:
    void Layout() override;
    void Event_Open() override;

private:
    // Starts a test on the chapter in txtChapter.
    void LaunchChapter();
};
