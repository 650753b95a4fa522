/*
 * Centres a window, by its current size, on the primary screen or over its parent.
 */
#include "desktop/window_placement.h"

#include "framework/window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace desktop {

void CentreOnMainScreen(fw::Window& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Clamped: a 1200-wide window in a 1000-wide area starts at the area's left edge, not 100
    // before it.
    window.SetPosition(area.left() + std::max(0, (area.width() - window.Width()) / 2),
                       area.top() + std::max(0, (area.height() - window.Height()) / 2));
}

void CentreOver(fw::Window& window, const fw::Window& parent)
{
    // Unclamped: a window larger than its parent overhangs it on both sides.
    window.SetPosition(parent.Left() + (parent.Width() - window.Width()) / 2,
                       parent.Top() + (parent.Height() - window.Height()) / 2);
}

} // namespace desktop
