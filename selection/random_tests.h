#pragma once

class frmMain;

// Random tests of the loaded chapter or of the whole bank: the count dialog
// hands the typed number to the test window's txtInput, and these replace the
// test's questions with that many drawn at random, standing on the first.
// Counters, answered marks and the stopwatch go on: it is not a new test.
namespace selection {

// Questions of the window's chapter.
void CallRandomChapter(frmMain& test);
// Questions of the whole bank; the key becomes "All".
void CallRandomAll(frmMain& test);

// The Questions menu's two items, and the hidden "Input" button.
void AddRandomTests(frmMain& test);

} // namespace selection
