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

protected:
    void AddHandlers() override { AddDesignHandlers(); }
    void CreateControls() override { CreateDesignControls(); }
};

FW_DEFINE_CONTROLS_INLINE(frmRead, FRMREAD_CONTROLS)
