#pragma once
#include "framework/control.h"

#include <QString>
#include <ostream>

// Readable texts in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testwindow_test {

// The design's kind word for a built control ("push button", "spell-check
// text area", ...), judged by its most derived class; "?" for none.
QString KindWord(const fw::Control* control);

// The name of a control's container, "window" for none.
QString ContainerName(const fw::Control* control);

// The outermost container above a control, or the control itself.
const fw::Control* TopContainer(const fw::Control* control);

// A control's caption or text as the design gives it; empty for kinds
// without either.
QString TextOf(const fw::Control* control);

} // namespace testwindow_test
