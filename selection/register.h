#pragma once

namespace selection {

// Adds the behaviour that picks the test window's questions to the hub and the
// test window. Start-up calls it before any window is built; calling it again
// changes nothing.
void Register();

} // namespace selection
