#pragma once
#include "framework/window_declaration.h"

// Its controls, none yet (framework/WINDOWS.md).
// clang-format off
#define FRMTERMS_CONTROLS(X)
// clang-format on

// The terminology library. Its layout and behaviour are not built yet: an
// empty window of its name, which the hub and the test window open.
class frmTerms : public fw::Window {
public:
    static constexpr const char* kClassName = "frmTerms";

    FW_CONTROL_MEMBERS(FRMTERMS_CONTROLS)
};

FW_DEFINE_CONTROLS_INLINE(frmTerms, FRMTERMS_CONTROLS)
