#pragma once

namespace results {

// Gives the test window's hidden report buttons (cmdReport, cmdReport2) their
// printed reports. Called by results::Register.
void RegisterTestReports();

} // namespace results
