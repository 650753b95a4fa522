#pragma once
#include "framework/window.h"

// Windows the test window's tool bar opens whose contents are built
// elsewhere later: the printing centre and the reading window. Until then
// each is an empty window of its name.

class frmBuild : public fw::Window {
public:
    static constexpr const char* kClassName = "frmBuild";
};

class frmRead : public fw::Window {
public:
    static constexpr const char* kClassName = "frmRead";
};
