#pragma once
#include "framework/window.h"

// The reading window. Not built yet: an empty window of its name, which the
// test window opens.
class frmRead : public fw::Window {
public:
    static constexpr const char* kClassName = "frmRead";
};
