/*
 * Binds Escape in a window to a push of one of its buttons.
 */
#include "studyaids/escape_key.h"

#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace escape_key {

void Presses(fw::Window& window, fw::PushButton& button)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window.NativeWindow());
    shortcut->setContext(Qt::WindowShortcut);
    // The button is captured by reference, so it must outlive the shortcut.
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [&button] { fw::Dispatch([&button] { button.Push(); }); });
}

} // namespace escape_key
