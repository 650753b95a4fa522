#pragma once
#include <QString>

namespace fw {
class Control;
}

// The layout's word for a control's kind ("push button", "text field", ...),
// read from what the control really is.
QString KindWord(const fw::Control* control);

// The caption or text a control shows; empty for kinds without either.
QString CaptionOrText(const fw::Control* control);
