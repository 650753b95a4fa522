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

// fw::Win<frmBuild>() yields the printing centre window, which is then shown over the test window.
void ShowPrintingCentre(frmMain&)
{
    fw::Win<frmBuild>().Show();
}

void AddPrintButton(frmMain& test)
{
    // Each press of the test window's cmdBuild button opens the printing centre.
    test.On(frmMain::cmdBuild_Action, [&test] { ShowPrintingCentre(test); });
}

void AddCentrePrintouts(frmBuild& centre)
{
    // Binds each printout button to its procedure: Flash1 and Flash2 print the two sides of the
    // flashcards, and cmdRead toggles the spoken directions.
    centre.On(frmBuild::cmdAnswers_Action, [&centre] { PrintAnswerKey(centre); });
    centre.On(frmBuild::cmdAnswerSheet_Action, [&centre] { PrintAnswerSheets(centre); });
    centre.On(frmBuild::cmdCorrection_Action, [&centre] { PrintCorrectionKey(centre); });
    centre.On(frmBuild::PushButton1_Action, [&centre] { PrintCorrectAnswers(centre); });
    centre.On(frmBuild::cmdPrintPictures_Action, [&centre] { PrintPictures(centre); });
    centre.On(frmBuild::cmdFlash1_Action, [&centre] { PrintFlashcardQuestions(centre); });
    centre.On(frmBuild::cmdFlash2_Action, [&centre] { PrintFlashcardAnswers(centre); });
    centre.On(frmBuild::cmdRead_Action, [&centre] { ReadFlashcardDirections(centre); });
}

} // namespace

// Hands the test window two extensions, its Print button and its chapter printouts, and the
// printing centre one, its printout buttons.
void Register()
{
    fw::Extend<frmMain>(&AddPrintButton);
    fw::Extend<frmMain>(&AddChapterPrintProcedures);
    fw::Extend<frmBuild>(&AddCentrePrintouts);
}

} // namespace printing
