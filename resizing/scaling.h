#pragma once
#include "resizing/elastic_window_control.h"

namespace resizing {

// Whole percent of a size against its baseline (1400 of 1277 is 109); 0 for
// a baseline of 0. Computed wide and clamped to the int range.
int Percent(int current, int baseline);

// value x percent / 100, truncated toward zero (-22.5 gives -22). Computed
// wide: a product beyond the int range is clamped to it instead of wrapping.
int ScaleBy(int value, int percent);

// A type size scaled like ScaleBy, but never below 1: 0 would put the system
// size on screen and anything smaller would hide the text.
int ScaleTextSize(int recordedSize, int percent);

// The three percentages of one pass.
struct Factors {
    int width = 0;
    int height = 0;
    int text = 0;
};

// The percentages for a window of width x height against its design size.
// Type follows the smaller of the two; with text scaling off it keeps its
// recorded size (100 percent).
Factors FactorsFor(int width, int height, int designWidth, int designHeight, bool scaleText);

// Where one recorded control goes. For a line, left/top are X1/Y1 and
// width/height are X2/Y2, scaled by the same percentages.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int textSize = 0;
};

// Always from the design values of the record, never from the last pass, so
// truncation never accumulates and the design size gives the design back.
Placement Place(const ElasticWindowControl& record, const Factors& factors);

} // namespace resizing
