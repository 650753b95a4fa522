#include "editing/spelling_hooks.h"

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
    w.On(frmMain::cmdSpell_Action, [&w] { CheckCardSpelling(w); });
    w.On(frmMain::_SpellCheck_Action, [&w] { CheckCardSpelling(w); });
    // Option C and the notes have no highlight on focus.
    w.On(frmMain::txtQuestion_GotFocus, [&w] { HighlightField(w.txtQuestion); });
    w.On(frmMain::txtA_GotFocus, [&w] { HighlightField(w.txtA); });
    w.On(frmMain::txtB_GotFocus, [&w] { HighlightField(w.txtB); });
    w.On(frmMain::txtD_GotFocus, [&w] { HighlightField(w.txtD); });
}

} // namespace editing
