#pragma once
#include "framework/window.h"

// Windows the hub opens whose own contents are built elsewhere later: the
// terminology library, the chapter review, the registry exam simulation and
// the skill sheets. Until then each is an empty window of its name.

class frmTerms : public fw::Window {
public:
    static constexpr const char* kClassName = "frmTerms";
};

class frmReview : public fw::Window {
public:
    static constexpr const char* kClassName = "frmReview";
};

class frmNR : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNR";
};

class frmSkill : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSkill";
};
