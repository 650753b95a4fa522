// The test window's "Print" tool bar button opens the printing centre over the
// running test; the centre's printout buttons print from this folder.
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "printing/centre_buttons.h"
#include "printing/chapter_print_procedures.h"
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

void AddCentrePrintouts(frmBuild& centre)
{
    centre.On(frmBuild::cmdAnswers_Action, fw::Runs(centre, &PrintAnswerKey));
    centre.On(frmBuild::cmdAnswerSheet_Action, fw::Runs(centre, &PrintAnswerSheets));
    centre.On(frmBuild::cmdCorrection_Action, fw::Runs(centre, &PrintCorrectionKey));
    centre.On(frmBuild::PushButton1_Action, fw::Runs(centre, &PrintCorrectAnswers));
    centre.On(frmBuild::cmdPrintPictures_Action, fw::Runs(centre, &PrintPictures));
    centre.On(frmBuild::cmdFlash1_Action, fw::Runs(centre, &PrintFlashcardQuestions));
    centre.On(frmBuild::cmdFlash2_Action, fw::Runs(centre, &PrintFlashcardAnswers));
    centre.On(frmBuild::cmdRead_Action, fw::Runs(centre, &ReadFlashcardDirections));
}

} // namespace

void Register()
{
    fw::Extend<frmMain>(&AddPrintButton);
    fw::Extend<frmMain>(&AddChapterPrintProcedures);
    fw::Extend<frmBuild>(&AddCentrePrintouts);
}

} // namespace printing
