#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMREVIEW_CONTROLS(X)
// clang-format on

// The chapter review. Not built yet: an empty window of its name, which the
// hub opens.
class frmReview : public fw::Window {
public:
    static constexpr const char* kClassName = "frmReview";

    FW_CONTROL_MEMBERS(FRMREVIEW_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmReview, FRMREVIEW_CONTROLS)
