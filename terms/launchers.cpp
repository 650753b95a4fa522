// The "Terminology" buttons of the hub and of the test window's tool bar: both
// open the terminology library beside the window they are on. The printing
// centre's Terminology Section prints from the glossary and the custom test.
#include "contents/frm_contents.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "terms/frm_terms.h"
#include "terms/register.h"
#include "terms/term_printouts.h"
#include "testwindow/frm_main.h"

namespace terms {

namespace {

template <class W> void ShowTerminology(W&)
{
    fw::Win<frmTerms>().Show();
}

template <class W> void AddTerminologyButton(W& window)
{
    window.On(W::cmdTerms_Action, fw::Runs(window, &ShowTerminology<W>));
}

// The five buttons of the printing centre's Terminology Section.
void AddTermPrintouts(frmBuild& centre)
{
    centre.On(frmBuild::cmCustomTest_Action, fw::Runs(centre, &PrintCustomTest));
    centre.On(frmBuild::cmdCustomJeopardy_Action, fw::Runs(centre, &PrintCustomJeopardy));
    centre.On(frmBuild::cmdGlossary_Action, fw::Runs(centre, &PrintGlossary));
    centre.On(frmBuild::cmdTermTest_Action, fw::Runs(centre, &PrintRandomTermTest));
    centre.On(frmBuild::cmdRanJep_Action, fw::Runs(centre, &PrintRandomJeopardy));
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddTerminologyButton<frmContents>);
    fw::Extend<frmMain>(&AddTerminologyButton<frmMain>);
    fw::Extend<frmBuild>(&AddTermPrintouts);
}

} // namespace terms
