#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"

// clang-format off
#define FRMTEACH_CONTROLS(X) \
    X(fw::GroupBox, GroupBox1, window, "", 141, 361, 435, 58, ()) \
    X(fw::PushButton, cmdRead, GroupBox1, "Read", 161, 380, 76, 20, (), Action) \
    X(fw::PushButton, cmdSave, GroupBox1, "Save", 385, 380, 69, 20, (), Action) \
    X(fw::PushButton, cmdCancel, GroupBox1, "Cancel", 488, 380, 71, 20, (.cancel = true), Action) \
    X(fw::PushButton, cmdPaste, GroupBox1, "Paste", 278, 380, 64, 20, (.isDefault = true), Action) \
    X(fw::GroupBox, GroupBox2, window, "", 141, 41, 418, 264, ()) \
    X(fw::TextArea, txtTeach, GroupBox2, "", 181, 69, 338, 204, ())
// clang-format on

// The teach-text window: the test window's "Teach" opens it on the shown
// question's teach text; Save hands the text back to the test window and
// stores the question with its "Update". Modeless, one at a time.
class frmTeach : public fw::Window {
public:
    static constexpr const char* kClassName = "frmTeach";

    FW_CONTROL_MEMBERS(frmTeach, FRMTEACH_CONTROLS)

protected:
    void Layout() override;
    void Event_Open() override;
};
