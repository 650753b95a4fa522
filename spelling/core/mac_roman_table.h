#pragma once

namespace spelling {

// Unicode of the Mac Roman codes 128 to 255 (codes below 128 are ASCII).
extern const char16_t kMacRomanUpperHalf[128];

} // namespace spelling
