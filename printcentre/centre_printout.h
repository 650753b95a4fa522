#pragma once
#include <functional>

class frmBuild;
class frmMain;
namespace fw {
class PrintJob;
}

namespace printing {

// One printout of the printing centre over the test window's questions: none
// while another one runs, the printer dialog first. The printout walks a copy
// of the test's rows (test_window_walk.h), so the test window stays where it
// stood. False when nothing was printed (another printout running, or the
// dialog cancelled).
bool RunCentrePrintout(frmBuild& centre, const std::function<void(fw::PrintJob& job, frmMain& test)>& print);
// The same for a printout started outside the printing centre: the centre is
// reached (and so opened when it is closed) only once the dialog is confirmed.
bool RunCentrePrintout(const std::function<void(fw::PrintJob& job, frmMain& test, frmBuild& centre)>& print);

} // namespace printing
