#pragma once
#include <vector>

class frmMain;

namespace card {
struct CardColumn;
} // namespace card

// The one road by which the question card reaches a stored row: Update and
// Update Database, the notes' Copy and the teach window (through Update), the
// picture and video window, the question-copy panel's Add and Answer.
namespace editing {

// Rows of the card's table (session/card_columns.h): code names one as
// card::Column(questions::Picture, road), which builds only for a column the
// table has on that road.
using CardColumns = std::vector<const card::CardColumn*>;

// The columns Update takes from the card: those on the road card::kUpdate.
const CardColumns& WriteBackColumns();

struct CardWrite {
    bool onRow = false;        // a question stood on the card
    bool stored = false;       // what changed is stored (true too when nothing changed)
    bool questionGone = false; // a saved session's copy whose question is no longer in the bank
    bool letterRefused = false; // the card's answer letter changed to one no option carries: nothing written
};

// Stores, of the given columns, only those the card changed: each card field
// compared with the loaded row as the field shows it, the changed ones
// written as the card stores them (card::CardValue: trimmed, the answer
// letter upper-case). They go to the loaded row and, for a saved session's copy,
// to the question it was copied from as well, in one transaction: never a
// column the card did not change (a copy's empty level, a memory mark). The
// position's answered mark (XX) goes to a loaded question row only: a saved
// session's copy keeps the mark its save wrote (a saved session changes only
// when it is saved), and the question it came from never takes it.
// Without a current row nothing is written. Nor is anything while the card's
// answer letter differs from the row's and is not one of A to D, whichever
// columns are given (letterRefused; the caller tells it): a letter the row
// already holds, from an older bank, does not keep its other fields from
// being stored. On failure nothing is written, and the caller tells the user.
CardWrite StoreCardChanges(frmMain& w, const CardColumns& columns);

} // namespace editing
