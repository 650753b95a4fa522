#pragma once
#include "framework/window.h"

// The chapter review. Not built yet: an empty window of its name, which the
// hub opens.
class frmReview : public fw::Window {
public:
    static constexpr const char* kClassName = "frmReview";
};
