/*
 * Computes sRGB relative luminance and contrast ratio, and keeps the wanted ink when it is
 * readable on the ground, falling back to black or white otherwise.
 */
#include "framework/readable_ink.h"

#include <algorithm>
#include <cmath>

namespace fw {

double RelativeLuminance(const QColor& colour)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        // Undoes the sRGB gamma curve: very dark channels are linear, the rest follow the 2.4
        // power. For example, 128 gives about 0.216.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 offsets keep pure black from dividing by zero; black against white gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& wanted, const QColor& ground)
{
    if (ContrastRatio(wanted, ground) >= kReadableContrast)
        return wanted;
    const QColor black(0, 0, 0), white(255, 255, 255);
    // On a tie, black wins.
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

} // namespace fw
