#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMBUILD_CONTROLS(X)
// clang-format on

// The printing centre. Not built yet: an empty window of its name, which the
// test window opens.
class frmBuild : public fw::Window {
public:
    static constexpr const char* kClassName = "frmBuild";

    FW_CONTROL_MEMBERS(FRMBUILD_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmBuild, FRMBUILD_CONTROLS)
