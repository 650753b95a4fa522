#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMNR_CONTROLS(X)
// clang-format on

// The registry exam simulation. Not built yet: an empty window of its name,
// which the hub opens.
class frmNR : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNR";

    FW_CONTROL_MEMBERS(FRMNR_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmNR, FRMNR_CONTROLS)
