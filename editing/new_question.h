#pragma once

class frmMain;

// "New" turns the card into a blank question of the chapter on the card;
// "Save" stores it as a new row and shows it among its chapter's questions.
namespace editing {

void NewQuestion(frmMain& w);
// False when nothing was stored (no letter A to D in the answer box, or the
// insert failed).
bool SaveNewQuestion(frmMain& w);

// Registers New and Save with a test window being built.
void AddNewQuestion(frmMain& w);

} // namespace editing
