#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMSKILL_CONTROLS(X)
// clang-format on

// The skill sheets. Not built yet: an empty window of its name, which the hub
// opens.
class frmSkill : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSkill";

    FW_CONTROL_MEMBERS(FRMSKILL_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmSkill, FRMSKILL_CONTROLS)
