#pragma once
#include "framework/controls_buttons.h"

// lblX: the "X" beside the card that shows whether the question on it has
// counted in the session. It shows the session's answer and is never read
// back, so only the window writes it (frmMain::ShowCountedMark).
class CountedMarkLabel : public fw::Label {
public:
    static constexpr const char* kRegisteredKind = "counted mark label";

private:
    friend class frmMain;
    using fw::Label::SetText;
};
