#pragma once
// Text colours that can be read on the ground drawn behind them, by the
// contrast ratio the web's accessibility guidelines define (1:1 to 21:1).
#include <QColor>

namespace fw {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The ratio ordinary text needs.
constexpr double kReadableContrast = 4.5;

// `wanted` when it reaches kReadableContrast on `ground`, otherwise black or
// white, whichever stands out more (one of them always reaches it).
QColor ReadableInk(const QColor& wanted, const QColor& ground);

} // namespace fw
