#pragma once
#include <cstdint>

namespace ElasticWindowModule {

// How a rescaling pass treats the screen. 0: controls are rescaled in place.
// 1: set while the window opens; on screen it acts as 0. 2: the window is
// hidden during each pass and shown again after it. Other values act as 0.
using ElasticWindowResizeMode = std::int32_t;

} // namespace ElasticWindowModule
