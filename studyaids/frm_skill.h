#pragma once
#include "framework/window.h"

// The skill sheets. Not built yet: an empty window of its name, which the hub
// opens.
class frmSkill : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSkill";
};
