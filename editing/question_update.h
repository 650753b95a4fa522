#pragma once

class frmMain;

// "Update" writes the card over the question on it and shows that question
// again, read afresh with its chapter (or the whole bank); "Update Database"
// does the same and then goes to the last question.
namespace editing {

// True when the card's changes are stored (editing::StoreCardChanges: only
// the fields the user changed). Refused while a new question is being
// entered (the card is not the question underneath); without a current
// question nothing is written, nor while the card's answer letter was
// changed to one that names no option (told).
bool UpdateQuestion(frmMain& w);

// Registers Update and Update Database with a test window being built.
void AddQuestionUpdate(frmMain& w);

} // namespace editing
