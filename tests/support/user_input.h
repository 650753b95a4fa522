#pragma once
// Input as a user gives it, for the tests that run on a real X server
// (zeltmark_x11_test): mouse and keys go to the window system's window, and Qt
// decides which widget takes them (hit test, focus, shortcuts, default
// buttons), as it does for the real mouse and keyboard. Each step ends with
// the event queue run and the virtual clock moved on a little, as a user's
// pause between two actions lets deferred steps and short timers run.
#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>

class QMessageBox;
class QWidget;

namespace fw {
class Window;
class RectControl;
class Listbox;
} // namespace fw

namespace test_support::user {

// Shows the window, raises it and waits until the X server has given it the
// keyboard focus and Qt has it as the active window, asking again when the
// focus went elsewhere meanwhile. False when it never became active.
bool Activate(fw::Window& window);

// The control's centre, in the control's coordinates.
QPoint Centre(const fw::RectControl* control);

// A click (press and release) at a point of the control, centre by default.
void Click(fw::RectControl* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickAt(fw::RectControl* control, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::MouseButton button = Qt::LeftButton);
void DoubleClickAt(fw::RectControl* control, QPoint at);

// List rows as they are drawn: the centre of a row and a point of the list
// below its last row (in the list's coordinates).
QPoint RowCentre(const fw::Listbox* list, int row);
// The first row showing that text, -1 when none does.
int RowOf(const fw::Listbox* list, const QString& text);
QPoint BelowRows(const fw::Listbox* list);
void ClickRow(fw::Listbox* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickRow(fw::Listbox* list, int row);

// Presses the mouse at one point, moves it in steps and lets go at another,
// through the X server's devices as the mouse gives them (device_input.h),
// and returns once the program has taken the release: a drag (also one the
// framework hands to the window system's drag and drop) is over by then.
// The pointer stays where it was let go.
void Drag(fw::RectControl* from, QPoint fromAt, fw::RectControl* to, QPoint toAt);

// Watches every drag from now on (once, however often called; the entry
// point asks): a drag waits in a loop of Qt's own for the button's release,
// and one the test's input did not begin fails the test and is ended with
// Escape, where it would wait for ever.
void WatchDrags();

// A key pressed and let go in the window that has the keyboard focus.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Typed characters, one key each, into the window that has the focus.
void Type(const QString& text);

// The window manager's close request to the window, as its close box sends
// it (close_request.h); returns once the window has had it. False when it
// never came within a minute of this thread's sleep.
bool CloseBox(fw::Window& window);

// Whether the control's widget (or a widget inside it) holds the focus.
bool HasFocus(const fw::RectControl* control);

// The control as the window system shows it now: the pixels on the screen,
// not a fresh rendering, so a part the program failed to repaint shows stale.
QImage Shown(const fw::RectControl* control);

// Runs the event queue and moves the virtual clock on by `ms`.
void Settle(int ms = 20);

// Runs `steps` once a modal window is up, waiting for the user and active:
// the test's input into it while the program waits inside its modal loop.
// The steps usually end by closing it. Gives up after `patienceMs` of real
// time, a bound for a window that never comes, not a wait.
void WhenModal(std::function<void(fw::Window& modal)> steps, int patienceMs = 30000);

// The same for one of Qt's message boxes (the program's real boxes, with no
// scripted answers): `steps` run once one is up, inside its loop.
void WhenBox(std::function<void(QMessageBox& box)> steps, int patienceMs = 30000);

// Return on the box, then a click on the control at once, with no pause in
// between: input given straight after the answer, before the program has
// gone on with it.
void AnswerThenClickAtOnce(QMessageBox& box, fw::RectControl* control);
// The same with a click, or a double click, on a row of a list.
void AnswerThenClickRowAtOnce(QMessageBox& box, fw::Listbox* list, int row);
void AnswerThenDoubleClickRowAtOnce(QMessageBox& box, fw::Listbox* list, int row);

// Return on the box and, the moment the box has gone, a click on the
// control, both given through the X server's devices as a user gives them:
// the program comes to the click only after the box's loop has returned,
// with the handler that asked about to show its next box, if it has one.
void AnswerThenClickThroughTheServer(QMessageBox& box, fw::RectControl* control);

// Clicks on the controls one after another, given through the X server's
// devices as a quick hand gives them: the program comes to each only once it
// is done with those before (a handler they start, a box it shows). Returns
// once the server has handled them all, before the program has read one.
void ClicksThroughTheServer(std::initializer_list<fw::RectControl*> controls);

} // namespace test_support::user
