#pragma once
#include "framework/window.h"

// The terminology library. Its layout and behaviour are not built yet: an
// empty window of its name, which the hub and the test window open.
class frmTerms : public fw::Window {
public:
    static constexpr const char* kClassName = "frmTerms";
};
