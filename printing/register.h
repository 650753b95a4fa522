#pragma once

namespace printing {

// Adds the test window's button that opens the printing centre. Start-up
// calls it before any window is built; calling it again changes nothing.
void Register();

} // namespace printing
