#pragma once

namespace editing {

// Adds question editing and media to the test window. Start-up calls it before
// any window is built; calling it again changes nothing.
void Register();

} // namespace editing
