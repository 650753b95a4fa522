#pragma once
// What a user does on the question card, for the tests.
#include "testwindow/frm_main.h"

#include <QString>

namespace session_test {

// Clicks the radio button of option A to D.
inline void Pick(frmMain& w, char letter)
{
    fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
    options[letter - 'A']->SetValue(true);
}

// The four score box fields as "correct/incorrect/count/score".
inline QString ScoreBox(const frmMain& w)
{
    return w.txtCorrect->Text() + "/" + w.txtIncorrect->Text() + "/" + w.txtCount1->Text() + "/" + w.txtScore->Text();
}

} // namespace session_test
