#pragma once
#include <functional>

class frmMain;

// The study aids read the test window's loaded questions through its card:
// each question in turn is put on the card (frmMain::UpdateDisplay) and read
// from its controls. A walk leaves the test window as it found it: the same
// question on the card, with the question cursor, the marks cursor, the
// position label and the progress bar on it.
namespace test_window_walk {

// From the question on the card to the last; `visit` reads the card once per
// question. Returns the number of questions walked.
int FromCard(frmMain& test, const std::function<void()>& visit);
// The same from the first question.
int FromFirst(frmMain& test, const std::function<void()>& visit);

} // namespace test_window_walk
