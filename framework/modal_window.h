#pragma once

class QWidget;

namespace fw {

class Window;

// Shows the window modally and returns once it is closed or hidden. While it
// is up only its own timers fire; every other timer waits until the handler
// that showed it returns.
void ShowModal(Window& window);

// The window whose modal loop is the innermost one running, while no handler
// runs inside that loop; nullptr otherwise. Its timers may fire now.
Window* ModalWindowAtRest();

// Whether `frame` is the frame of a window whose modal loop runs now.
bool IsModalLoopFrame(const QWidget* frame);

} // namespace fw
