#pragma once
#include "framework/window.h"

// The printing centre. Not built yet: an empty window of its name, which the
// test window opens.
class frmBuild : public fw::Window {
public:
    static constexpr const char* kClassName = "frmBuild";
};
