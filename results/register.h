#pragma once

namespace results {

// Adds the hub's report launchers to the table of contents. Start-up calls it
// before any window is built; calling it again changes nothing.
void Register();

} // namespace results
