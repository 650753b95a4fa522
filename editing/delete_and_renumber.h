#pragma once
#include "chapters/chapter_queries.h"

#include <QString>

class frmMain;
namespace db {
class Database;
}

// Deleting the question on the card, and numbering questions in the order
// the bank stores them: QNUM 1..n within a chapter, Call 1..N over the bank.
namespace editing {

// One statement each, to be run inside the caller's transaction.
// QNUM 1..n over the questions of the condition (chapters::QuestionsOf...).
bool NumberChapter(db::Database& database, const chapters::Condition& questions);
bool NumberBank(db::Database& database);

// Asks, deletes the current question and numbers its chapter again, then
// stands on the same position of the chosen chapter (or bank) read afresh.
void DeleteQuestion(frmMain& w);

// Registers Delete and the two Renumber items with a test window being built.
void AddDeleteAndRenumber(frmMain& w);

} // namespace editing
