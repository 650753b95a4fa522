#pragma once
#include "framework/window.h"

// The table of contents: the hub the program returns to between tests.
class frmContents : public fw::Window {
public:
    static constexpr const char* kClassName = "frmContents";
};
