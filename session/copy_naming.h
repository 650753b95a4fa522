#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"

#include <QHash>
#include <QString>

// Which question a saved copy names when the save kept no key in it (an
// earlier version saved it; another tool wrote other text): one rule, for the
// opening that names an earlier version's sessions and for the load of one
// that came later. Strict, so that a copy never counts with a question that
// was not its own, nor with two:
// - the question of the copy's chapter (compared by the rule of
//   chapters::QuestionsOfRow; a rename keeps the copy's chapter) that holds
//   all six of its texts (question, answer, options A to D, trimmed); twins,
//   several copies of one session holding the same texts and several such
//   questions, paired in order, the copies by number, the questions by
//   number and then key;
// - else that chapter's one question at the copy's number of which exactly
//   one of the six texts differs (mended since), not paired already;
// - else none.
namespace copy_naming {

// For each copy of `copies` (rows of Clone, of one session or of many, each
// with every column) whose column Clone holds no key as the save writes it:
// the key it names, by its row; empty where it names none. The bank is read
// a batch of questions at a time, and texts compared only where a hash of
// them matches. The refused read when the bank's questions or chapters
// cannot be read.
db::Read<QHash<qint64, QString>> KeylessCopies(db::Database& database, db::RowsView copies);

} // namespace copy_naming
