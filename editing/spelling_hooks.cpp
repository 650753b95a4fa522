#include "editing/spelling_hooks.h"

#include "framework/window_extensions.h"
#include "spelling/magic_speller.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

void HighlightField(fw::TextArea* field)
{
    MagicSpeller::MagicSpeller_fieldsToCheck.append(field);
    MagicSpeller::MagicSpeller_hiliteErrors();
}

} // namespace

void CheckCardSpelling(frmMain& w)
{
    // The dialog works through them in this order: question, A to D, notes.
    for (fw::TextArea* field : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        MagicSpeller::MagicSpeller_fieldsToCheck.append(field);
    MagicSpeller::MagicSpeller_checkSpelling();
}

void AddSpellingHooks(frmMain& w)
{
    w.On(frmMain::cmdSpell_Action, fw::Runs(w, &CheckCardSpelling));
    w.On(frmMain::_SpellCheck_Action, [&w](fw::EventArgs&) {
        CheckCardSpelling(w);
        return false;
    });
    // Option C and the notes have no highlight on focus.
    w.On(frmMain::txtQuestion_GotFocus, [&w](fw::EventArgs&) {
        HighlightField(w.txtQuestion);
        return false;
    });
    w.On(frmMain::txtA_GotFocus, [&w](fw::EventArgs&) {
        HighlightField(w.txtA);
        return false;
    });
    w.On(frmMain::txtB_GotFocus, [&w](fw::EventArgs&) {
        HighlightField(w.txtB);
        return false;
    });
    w.On(frmMain::txtD_GotFocus, [&w](fw::EventArgs&) {
        HighlightField(w.txtD);
        return false;
    });
}

} // namespace editing
