/*
 * Guards new rows against an answer letter that names no option, and tells the user what the box
 * needs.
 */
#include "editing/answer_letter_refusal.h"

#include "db/answer_letter.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"

namespace editing {

void TellAnswerLetterRefused(frmMain& w)
{
    // Blank text asks for a letter at all; any other text asks for one of A to D.
    fw::MsgBox(fw::Trim(w.txtAnswer->Text()).isEmpty()
                   ? QStringLiteral("Please enter a letter answer in the answer box.")
                   : QStringLiteral("Please enter one of the letters A, B, C or D in the answer box."));
    w.txtAnswer->SetFocus();
}

bool NewRowLetterTaken(frmMain& w)
{
    if (questions::IsAnswerLetter(w.txtAnswer->Text()))
        return true;
    TellAnswerLetterRefused(w);
    return false;
}

} // namespace editing
