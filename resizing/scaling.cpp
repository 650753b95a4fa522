/*
 * Whole-percent integer arithmetic for a rescaling pass. FactorsFor derives width, height and text
 * percentages from the current and design window sizes. Place applies them to one record's design
 * values through ScaleBy. Products are computed in 64 bits and clamped to int.
 */
#include "resizing/scaling.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace resizing {
namespace {

int ClampToInt(std::int64_t v)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int Percent(int current, int baseline)
{
    // With a zero design size every control goes to 0, and its text to 1.
    if (baseline == 0)
        return 0;
    return ClampToInt(static_cast<std::int64_t>(current) * 100 / baseline);
}

int ScaleBy(int value, int percent)
{
    // C++ division truncates toward zero, as the layout arithmetic requires.
    return ClampToInt(static_cast<std::int64_t>(value) * percent / 100);
}

int ScaleTextSize(int recordedSize, int percent)
{
    // A size of 13 at 5 percent gives 0, which is raised to 1.
    return std::max(1, ScaleBy(recordedSize, percent));
}

Factors FactorsFor(int width, int height, int designWidth, int designHeight, bool scaleText)
{
    Factors f;
    f.width = Percent(width, designWidth);
    f.height = Percent(height, designHeight);
    // For 800x600 against a design of 1000x500: width 80, height 120, text 80.
    f.text = scaleText ? std::min(f.width, f.height) : 100;
    return f;
}

Placement Place(const ElasticWindowControl& record, const Factors& factors)
{
    Placement p;
    // A line's X2 is scaled by the width factor and its Y2 by the height factor.
    p.left = ScaleBy(record.Left(), factors.width);
    p.width = ScaleBy(record.Width(), factors.width);
    p.top = ScaleBy(record.Top(), factors.height);
    p.height = ScaleBy(record.Height(), factors.height);
    p.textSize = ScaleTextSize(record.TextSize(), factors.text);
    return p;
}

} // namespace resizing
