#pragma once
#include <cstdint>
#include <vector>

namespace artwork {

inline constexpr int kChimeSampleRate = 22050;

// The start-up sound: a rising three-note chime that rings into a chord,
// about two and a half seconds long.
std::vector<std::int16_t> StartUpChime();

} // namespace artwork
