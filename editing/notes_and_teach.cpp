// The notes panel with the memory panel, Copy (the notes' selection becomes
// the teach text), Teach (the teach-text window) and T (the teach text spoken).
#include "editing/frm_teach.h"
#include "editing/question_extras.h"
#include "framework/speech.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

void ToggleNotes(frmMain& w)
{
    if (w.grpNotes->Visible()) {
        w.grpNotes->SetVisible(false);
        w.grp2->SetVisible(false);
        w.cmdCopy->SetVisible(false);
        return;
    }
    w.grpNotes->SetVisible(true);
    w.grp2->SetVisible(true);
    w.cmdCopy->SetVisible(w.lblState->Text() == QLatin1String("Unlocked"));
}

// The teach text becomes exactly the notes' selection, read from the notes
// themselves; the clipboard gets it too, and is left alone when nothing is
// selected. The question is stored at once.
void CopyNotesIntoTeach(frmMain& w)
{
    const QString selection = w.txtNotes->SelText();
    if (!selection.isEmpty())
        w.txtNotes->Copy();
    w.txtTeach->SetText(selection);
    w.cmdSave2->SetVisible(true);
    w.cmdSave2->SetEnabled(true);
    w.cmdSave2->Push();
    w.cmdTeach2->SetVisible(true);
}

// Opens the teach window (or brings it forward) on the stored teach text.
void OpenTeachWindow(frmMain& w)
{
    frmTeach& teach = fw::Win<frmTeach>();
    teach.Show();
    teach.txtTeach->SetText(w.txtTeach->Text());
}

void SpeakTeach(frmMain& w)
{
    w.cmdStop->Push();
    fw::Speak(w.txtTeach->Text(), false);
}

} // namespace

void AddNotesAndTeach(frmMain& test)
{
    test.On(frmMain::cmdNotes_Action, [&test] { ToggleNotes(test); });
    test.On(frmMain::cmdCopy_Action, [&test] { CopyNotesIntoTeach(test); });
    test.On(frmMain::cmdTeach_Action, [&test] { OpenTeachWindow(test); });
    test.On(frmMain::cmdTeach2_Action, [&test] { SpeakTeach(test); });
}

} // namespace editing
