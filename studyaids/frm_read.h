#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMREAD_CONTROLS(X)
// clang-format on

// The reading window. Not built yet: an empty window of its name, which the
// test window opens.
class frmRead : public fw::Window {
public:
    static constexpr const char* kClassName = "frmRead";

    FW_CONTROL_MEMBERS(FRMREAD_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmRead, FRMREAD_CONTROLS)
