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
    window.On(W::cmdTerms_Action, [&window] { ShowTerminology<W>(window); });
}

// The five buttons of the printing centre's Terminology Section.
void AddTermPrintouts(frmBuild& centre)
{
    centre.On(frmBuild::cmCustomTest_Action, [&centre] { PrintCustomTest(centre); });
    centre.On(frmBuild::cmdCustomJeopardy_Action, [&centre] { PrintCustomJeopardy(centre); });
    centre.On(frmBuild::cmdGlossary_Action, [&centre] { PrintGlossary(centre); });
    centre.On(frmBuild::cmdTermTest_Action, [&centre] { PrintRandomTermTest(centre); });
    centre.On(frmBuild::cmdRanJep_Action, [&centre] { PrintRandomJeopardy(centre); });
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddTerminologyButton<frmContents>);
    fw::Extend<frmMain>(&AddTerminologyButton<frmMain>);
    fw::Extend<frmBuild>(&AddTermPrintouts);
}

} // namespace terms
