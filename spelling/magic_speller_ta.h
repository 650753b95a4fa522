#pragma once
#include "framework/controls_text.h"

// The text area of the question, option and notes fields and of the
// terminology library: a text area that checks spelling as the user types.
class MagicSpellerTA : public fw::TextArea {
};

// Makes the kind "spell-check text area" known to the control tables.
void RegisterMagicSpellerTAKind();
