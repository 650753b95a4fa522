#pragma once
#include <QString>

class frmMain;

// A pick judged: whether its row was written, and whether it was right.
struct JudgedPick {
    bool stored;
    bool right;
};

// A pick of option `letter` judged against the correct letter stored for the
// question on the card (never the letter field's text): the verdict
// in txtSA, and the question's memory columns stored in its row of rs in one
// write. With `markAnswered`, Remember is stored as answered too. Not stored
// when the row could not be written; the caller's transaction then takes
// back the rest of the answer. Counting the verdict is the session's.
JudgedPick JudgePick(frmMain& w, const QString& letter, bool markAnswered);

// Remember stored as answered.
bool StoreRemembered(frmMain& w);
