#pragma once

namespace terms {

// Adds the buttons that open the terminology library to the table of
// contents and the test window, and the term printouts to the printing
// centre's Terminology Section. Start-up calls it before any window is built;
// calling it again changes nothing.
void Register();

} // namespace terms
