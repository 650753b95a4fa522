#include "printcentre/centre_printout.h"

#include "framework/printer.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "testwindow/frm_main.h"

namespace printing {

bool RunCentrePrintout(frmBuild& centre, const std::function<void(fw::PrintJob& job, frmMain& test)>& print)
{
    if (centre.Printing())
        return false;
    const frmBuild::PrintingNow running(centre);
    frmMain& test = fw::Win<frmMain>();
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return false;
    print(*job, test);
    return true;
}

bool RunCentrePrintout(const std::function<void(fw::PrintJob& job, frmMain& test, frmBuild& centre)>& print)
{
    if (fw::IsOpen<frmBuild>() && fw::Win<frmBuild>().Printing())
        return false;
    frmMain& test = fw::Win<frmMain>();
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return false;
    frmBuild& centre = fw::Win<frmBuild>();
    if (centre.Printing())
        return false;
    const frmBuild::PrintingNow running(centre);
    print(*job, test, centre);
    return true;
}

} // namespace printing
