#pragma once
#include "framework/window.h"

// The registry exam simulation. Not built yet: an empty window of its name,
// which the hub opens.
class frmNR : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNR";
};
