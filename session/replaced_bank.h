#pragma once
#include "testwindow/frm_main.h"

#include <QString>

namespace desktop {
class ReplacedBank;
}

// The open test on a bank file replaced or moved while the program runs. The
// window's connection still reads the claimed file, but SQLite refuses every
// write to it, and a new connection is refused: neither the test's answers
// nor the session can be stored anywhere, and the file now at the bank's
// path is never written. So the ways out end the program instead of keeping
// the test open, and a refused answer is told each time.
namespace replaced_bank {

// What is lost, for the box and the log: `sessionTaken`, whether the window
// holds a test the user took (not only a printout's questions);
// `typingDropped`, whether the card held typing not stored. A bank gone from
// its path is told so, with what brings it back before the next start.
QString LostMessage(const desktop::ReplacedBank& bank, bool sessionTaken, bool typingDropped);
// The same, the open test's loss told by `lostTest` (what follows "so ", its
// full stop included; empty when no test was taken).
QString LostMessage(const desktop::ReplacedBank& bank, const QString& lostTest, bool typingDropped);

// On Exit, File > Exit and the program's end (End, Quit, the hub's close
// box; the end alone when no test window is open, `w` null), with the bank replaced or
// moved: tells what could not be stored, in one box with OK, and ends the
// program with a status that is not 0 (inside a handler the call does not
// return). False, with nothing done, on any other road or while the bank
// file is the claimed one.
bool EndInstead(const frmMain* w, test_window::RoadName road);

// An end from outside: with the bank replaced or moved, what could not be
// stored goes to the log (`lostTest`: the noted test's loss, with its counts,
// as LostMessage takes it; empty when none was noted) and true is answered:
// nothing is to be stored.
bool LogInsteadOfStoring(const QString& lostTest);

// Whether every refused answer is told now, not only the first of a run.
bool TellsEveryRefusedAnswer();

} // namespace replaced_bank
