#pragma once
#include "db/rows_view.h"

#include <QString>

class frmMain;

// A pick judged: the question's memory columns it changes, and whether it
// was right.
struct JudgedPick {
    db::RowChanges row;
    bool right = false;
};

// A pick of option `letter` judged against the correct letter stored for the
// question on the card (never the letter field's text): the verdict in
// txtSA and the memory fields set, their columns for StorePick. With
// `markAnswered`, Remember is answered too. Counting the verdict is the
// session's.
JudgedPick JudgePick(frmMain& w, const QString& letter, bool markAnswered);

// The pick's memory columns stored in the question's row of rs, in one
// write. False when the row could not be written; the caller's transaction
// then takes back the rest of the answer.
bool StorePick(frmMain& w, const JudgedPick& pick);

// Remember stored as answered.
bool StoreRemembered(frmMain& w);
