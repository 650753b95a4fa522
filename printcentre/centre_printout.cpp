/*
 * Keeps a count of running printouts, raised and lowered by RunningPrintout. A printout runs only
 * while the count is zero, and it holds a RunningPrintout across both the printer dialog and the
 * drawing, so a second start during either is refused.
 */
#include "printcentre/centre_printout.h"

#include "framework/printer.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "testwindow/frm_main.h"

namespace printing {

namespace {

int g_running = 0;

} // namespace

bool PrintoutRunning()
{
    return g_running > 0;
}

RunningPrintout::RunningPrintout()
{
    ++g_running;
}

RunningPrintout::~RunningPrintout()
{
    --g_running;
}

bool RunTestWindowPrintout(const std::function<void(fw::PrintJob& job)>& print)
{
    if (PrintoutRunning())
        return false;
    const RunningPrintout running;
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return false;
    print(*job);
    return true;
}

bool RunCentrePrintout(frmBuild&, const std::function<void(fw::PrintJob& job, frmMain& test)>& print)
{
    // The centre argument goes unused. The test window is reached through fw::Win only inside the
    // callback, so it is created then if it is closed.
    return RunTestWindowPrintout([&](fw::PrintJob& job) { print(job, fw::Win<frmMain>()); });
}

bool RunCentrePrintout(const std::function<void(fw::PrintJob& job, frmMain& test, frmBuild& centre)>& print)
{
    return RunTestWindowPrintout([&](fw::PrintJob& job) { print(job, fw::Win<frmMain>(), fw::Win<frmBuild>()); });
}

} // namespace printing
