#pragma once
#include <QString>

class frmMain;

// A pick of option `letter` judged against the correct letter: the verdict
// in txtSA, one more right or wrong answer when `counts`, and the question's
// memory columns stored in its row of rs (two edits, each committed).
// With `markAnswered`, Remember is stored as answered in the second edit.
void JudgePick(frmMain& w, const QString& letter, bool counts, bool markAnswered);

// Remember stored as answered, on its own edit and commit.
void StoreRemembered(frmMain& w);
