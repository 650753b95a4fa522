#pragma once
#include "spelling/magic_speller.h"

namespace MagicSpeller {

// Keeps the text areas' checking as the user types off while the engine
// itself selects, recolours or replaces text (gDisableInlineChecking).
class InlineCheckingOff {
public:
    InlineCheckingOff() : before_(gDisableInlineChecking) { gDisableInlineChecking = true; }
    ~InlineCheckingOff() { gDisableInlineChecking = before_; }
    InlineCheckingOff(const InlineCheckingOff&) = delete;
    InlineCheckingOff& operator=(const InlineCheckingOff&) = delete;

private:
    bool before_;
};

} // namespace MagicSpeller
