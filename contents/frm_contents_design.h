#pragma once
#include "framework/control_row.h"

#include <span>

// The hub's controls as designed, one row per control in creation order.
std::span<const fw::ControlRow> ContentsDesign();
