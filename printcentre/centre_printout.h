#pragma once
#include <functional>

class frmBuild;
class frmMain;
namespace fw {
class PrintJob;
}

namespace printing {

// Every printout starts by one rule: none while another one runs, and the
// printer dialog before anything is drawn. While one runs the printing
// centre's buttons, Exit and close box wait for it to end.
bool PrintoutRunning();

// Marks a printout as running for its lifetime (nested ones count).
class RunningPrintout {
public:
    RunningPrintout();
    ~RunningPrintout();
    RunningPrintout(const RunningPrintout&) = delete;
    RunningPrintout& operator=(const RunningPrintout&) = delete;
};

// One printout of the test window's questions by that rule, drawn by `print`
// once the dialog is confirmed. False when nothing was printed (another
// printout running, or the dialog cancelled).
bool RunTestWindowPrintout(const std::function<void(fw::PrintJob& job)>& print);

// The same for a printout of the printing centre, which walks a copy of the
// test's rows (loaded_questions_walk.h), so the test window stays where it stood.
bool RunCentrePrintout(frmBuild& centre, const std::function<void(fw::PrintJob& job, frmMain& test)>& print);
// The same for a printout started outside the printing centre: the centre is
// reached (and so opened when it is closed) only once the dialog is confirmed.
bool RunCentrePrintout(const std::function<void(fw::PrintJob& job, frmMain& test, frmBuild& centre)>& print);

} // namespace printing
