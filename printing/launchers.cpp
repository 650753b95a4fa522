// The test window's "Print" tool bar button opens the printing centre over the
// running test.
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "printing/chapter_print_procedures.h"
#include "printing/frm_build.h"
#include "printing/register.h"
#include "testwindow/frm_main.h"

namespace printing {

namespace {

void ShowPrintingCentre(frmMain&)
{
    fw::Win<frmBuild>().Show();
}

void AddPrintButton(frmMain& test)
{
    test.On(frmMain::cmdBuild_Action, fw::Runs(test, &ShowPrintingCentre));
}

} // namespace

void Register()
{
    fw::Extend<frmMain>(&AddPrintButton);
    fw::Extend<frmMain>(&AddChapterPrintProcedures);
}

} // namespace printing
