// Registers the feature folders with the windows before main runs, the same
// call start-up makes, so the windows the tests build behave as the program's.
#include "shell/features.h"

namespace {

[[maybe_unused]] const bool kFeaturesRegistered = [] {
    shell::RegisterFeatures();
    return true;
}();

} // namespace
