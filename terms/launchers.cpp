// The "Terminology" buttons of the hub and of the test window's tool bar: both
// open the terminology library beside the window they are on.
#include "contents/frm_contents.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "terms/frm_terms.h"
#include "terms/register.h"
#include "testwindow/frm_main.h"

namespace terms {

namespace {

template <class W> void ShowTerminology(W&)
{
    fw::Win<frmTerms>().Show();
}

template <class W> void AddTerminologyButton(W& window)
{
    window.On(QStringLiteral("cmdTerms_Action"), fw::Runs(window, &ShowTerminology<W>));
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddTerminologyButton<frmContents>);
    fw::Extend<frmMain>(&AddTerminologyButton<frmMain>);
}

} // namespace terms
