#pragma once

class frmMain;

// The card's answer letter before it is stored: one of A to D
// (questions::IsAnswerLetter), or the write is refused and told.
namespace editing {

// Tells that the answer box holds no option's letter, in words that name the
// box, and puts the caret there. The card keeps what was typed.
void TellAnswerLetterRefused(frmMain& w);

// For a new row made from the card (Save, the copy panel's Add): true when
// the card's letter names an option; otherwise told, and false.
bool NewRowLetterTaken(frmMain& w);

} // namespace editing
