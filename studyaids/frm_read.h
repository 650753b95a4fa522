#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "resizing/elastic_window.h"
#include "studyaids/review_text.h"

// clang-format off
#define FRMREAD_CONTROLS(X) \
    X(fw::PushButton, cmdRead, window, "Read", 48, 627, 80, 23, (.cancel = true), Action) \
    X(fw::PushButton, cmdPrint, window, "Print", 800, 627, 80, 23, (), Action) \
    X(fw::PushButton, cmdStop, window, "Stop", 140, 627, 80, 23, (), Action) \
    X(fw::PushButton, cmdExit, window, "Exit", 906, 627, 80, 23, (), Action) \
    X(fw::PushButton, cmdNo, window, "Don't Number", 232, 627, 124, 23, (), Action) \
    X(fw::GroupBox, frm1, window, "", 26, 25, 966, 561, ()) \
    X(fw::TextArea, txtRead, frm1, "", 48, 47, 931, 517, (.readOnly = true, .noBorder = true, .styled = true)) \
    /* beyond the right edge: it holds the focus so that no visible control does */ \
    X(fw::TextField, txtV, window, "", 1081, 340, 80, 22, ()) \
    X(fw::PushButton, cmdYes, window, "Number", 368, 627, 124, 23, (.hidden = true), Action) \
    X(fw::PushButton, PushButton1, window, "Show Me All Answers", 625, 627, 151, 23, (), Action) \
    /* "Show All" while the four options are listed; the printout reads it */ \
    X(fw::TextField, txtGuide, window, "", 235, 1, 187, 22, (.hidden = true))
// clang-format on

// The reading window: the test window's loaded questions as one text, with
// their correct answers and teach texts, numbered or not or with all four
// options, read aloud item by item and printed. The test window opens it.
class frmRead : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmRead";

    FW_CONTROL_MEMBERS(frmRead, FRMREAD_CONTROLS)

protected:
    void Layout() override;
    void Event_Open() override;

private:
    void StopSpeech();
    void ShowChapterTitle();
    // Builds the review text in `form`: on opening from the test window's
    // card on, afterwards from the first question unless the user has moved
    // the test window since the last build. With `speak`, each item is
    // spoken as it is added.
    void Build(review_text::Form form, bool speak);

    // Where the test window stood when the last build ended; 0 before the first.
    int builtAt_ = 0;
};
