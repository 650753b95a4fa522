#pragma once
#include "db/database.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"

// clang-format off
#define FRMINPUT_CONTROLS(X) \
    X(fw::Label, lblTitle, window, "lblTitle", 20, 22, 381, 25, (.align = fw::Align::Centre)) \
    X(fw::TextField, txtInput, window, "", 179, 84, 62, 20, (.align = fw::Align::Centre, .tabTyped = true)) \
    X(fw::PushButton, cmdOK, window, "Ok", 123, 141, 73, 20, (.isDefault = true), Action) \
    X(fw::PushButton, cmdCancel, window, "Cancel", 225, 141, 73, 20, (.cancel = true), Action) \
    X(fw::TextField, txtTrace, window, "", 391, 115, 30, 26, (.hidden = true, .readOnly = true))
// clang-format on

// The small dialog that asks for a number of questions. Its opener sets the
// question in lblTitle and its code in txtTrace: "1" a random test of the
// test window's chapter, "2" of the whole bank, "8" the text handed to the
// hub's destination field. Ok hands the count over and closes it; a count
// that is not a whole number keeps it open.
class frmInput : public fw::Window {
public:
    static constexpr const char* kClassName = "frmInput";

    db::Database ZelD; // connected by Ok, so the count is taken only while the bank can be opened

    FW_CONTROL_MEMBERS(frmInput, FRMINPUT_CONTROLS)

protected:
    void Layout() override;
    void Event_Open() override;
};
