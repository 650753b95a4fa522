#pragma once

namespace fw {
class PushButton;
class Window;
} // namespace fw

// A window's cancel button: the Escape key pressed while the window is in
// front pushes it.
namespace escape_key {

void Presses(fw::Window& window, fw::PushButton& button);

} // namespace escape_key
