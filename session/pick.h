#pragma once
#include <QString>

class frmMain;

// A pick of option `letter` judged against the correct letter: the verdict
// in txtSA, one more right or wrong answer when `counts`, and the question's
// memory columns stored in its row of rs in one write. With `markAnswered`,
// Remember is stored as answered too. False when the row could not be written;
// the caller's transaction then takes back the rest of the answer.
bool JudgePick(frmMain& w, const QString& letter, bool counts, bool markAnswered);

// Remember stored as answered.
bool StoreRemembered(frmMain& w);
