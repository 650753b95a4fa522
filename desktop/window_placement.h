#pragma once

namespace fw {
class Window;
}

namespace desktop {
// Places a window in the middle of the main screen (its size must be set).
void CentreOnMainScreen(fw::Window& window);
// Places a window in the middle of another one (its parent).
void CentreOver(fw::Window& window, const fw::Window& parent);
} // namespace desktop
