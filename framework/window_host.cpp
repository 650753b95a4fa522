#include "framework/window_host.h"

#include "framework/control.h"
#include "framework/controls_buttons.h"
#include "framework/controls_text.h"
#include "framework/dispatch.h"
#include "framework/events.h"
#include "framework/first_frame.h"
#include "framework/graphics.h"
#include "framework/menu.h"
#include "framework/window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

namespace fw {
namespace {
bool g_lastClickContextual = false;
// The key whose press a field's KeyDown took: its release goes nowhere either.
int g_keyTaken = 0;

QString ShortcutText(const QString& shortcut)
{
    QString s = shortcut;
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return s;
}
// An item the window left to the platform: the standard editing commands
// of a text field or area do their work.
void RunStandardEditItem(RectControl* control, const QString& item)
{
    auto* text = dynamic_cast<TextEdit*>(control);
    if (!text)
        return;
    // Captions taken from a menu bar carry their mnemonic ("&Copy", "Cu&t").
    const QString plain = QString(item).remove(QChar('&'));
    // A read-only field is copied from and nothing else, as with its keys.
    if (text->ReadOnly() && plain != QLatin1String("Copy"))
        return;
    if (plain == QLatin1String("Cut"))
        text->Cut();
    else if (plain == QLatin1String("Copy"))
        text->Copy();
    else if (plain == QLatin1String("Paste"))
        text->Paste();
}
// The button a key presses, when the focused control does not use the key.
PushButton* ButtonForKey(const Window& window, const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    if (event.key() == Qt::Key_Escape)
        return window.CancelButton();
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return nullptr;
    const RectControl* focused = window.FocusedControl();
    return focused && focused->KeepsReturn() ? nullptr : window.DefaultButton();
}
// Where a key was typed, taken before its handler runs: the handler may hide
// the control, close its window or move the focus elsewhere.
struct TypingPlace {
    explicit TypingPlace(const RectControl* control)
        : control_(control), shown_(control->Widget() && control->Widget()->isVisible()),
          focus_(QApplication::focusWidget())
    {
    }
    bool Left() const
    {
        const Window* window = control_->ParentWindow();
        if (!window || window->Closed())
            return true;
        const bool shown = control_->Widget() && control_->Widget()->isVisible();
        return (shown_ && !shown) || QApplication::focusWidget() != focus_;
    }

private:
    const RectControl* control_;
    bool shown_;
    const QWidget* focus_;
};
} // namespace

bool IsContextualClick()
{
    return g_lastClickContextual;
}

QString KeyText(int qtKey, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Return: return QString(QChar(keys::Return));
    case Qt::Key_Enter: return QString(QChar(keys::Enter));
    case Qt::Key_Tab: return QString(QChar(keys::Tab));
    case Qt::Key_Backspace: return QString(QChar(keys::Backspace));
    case Qt::Key_Escape: return QString(QChar(keys::Escape));
    case Qt::Key_Left: return QString(QChar(keys::Left));
    case Qt::Key_Right: return QString(QChar(keys::Right));
    case Qt::Key_Up: return QString(QChar(keys::Up));
    case Qt::Key_Down: return QString(QChar(keys::Down));
    case Qt::Key_Delete: return QString(QChar(keys::Delete));
    default: return text;
    }
}

// ---- ContentWidget

ContentWidget::ContentWidget(Window* window, QWidget* parent) : QWidget(parent), window_(window) {}

void ContentWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Graphics g(painter, width(), height());
    window_->PaintContent(g);
}

void ContentWidget::resizeEvent(QResizeEvent*)
{
    window_->ContentResized(width(), height());
}

void ContentWidget::mousePressEvent(QMouseEvent* event)
{
    g_lastClickContextual = event->button() == Qt::RightButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    const QPoint p = event->position().toPoint();
    // A press that a control (a label, a group box, a canvas) let through
    // comes up here too; the window's MouseDown is for its own surface only.
    if (childAt(p))
        return;
    window_->MouseDownAt(p.x(), p.y());
}

// ---- WindowHost

WindowHost::WindowHost(Window* window) : window_(window), content_(new ContentWidget(window, this))
{
    setCentralWidget(content_);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resizedDebounce_.setSingleShot(true);
    resizedDebounce_.setInterval(150);
    QObject::connect(&resizedDebounce_, &QTimer::timeout, this, [this] {
        if (window_)
            Dispatch([this] { window_->OnResized(); });
    });
}

void WindowHost::closeEvent(QCloseEvent* event)
{
    // The user closed it from the title bar: the window decides.
    event->ignore();
    if (window_ && window_->HasCloseBox())
        Dispatch([w = window_] { w->Close(); });
}

void WindowHost::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && window_ && isActiveWindow())
        Dispatch([w = window_] { w->OnActivate(); });
}

void WindowHost::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Keep the content area at the window's size whatever the menu bar takes.
    if (window_ && content_->size() != QSize(window_->Width(), window_->Height()))
        resize(size() + QSize(window_->Width(), window_->Height()) - content_->size());
    // Shown by the program, not given back by the window system: the window
    // is about to be mapped, laid out as it will first appear.
    if (!event->spontaneous())
        PaintFirstFrame(*this);
}

// A key that the focused control let through reaches the window: Return or
// Enter presses its default button, Escape its cancel button.
void WindowHost::keyPressEvent(QKeyEvent* event)
{
    PushButton* button = window_ && !window_->Closed() ? ButtonForKey(*window_, *event) : nullptr;
    if (!button) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    button->Push();
}

void WindowHost::RebuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    if (!window_ || !window_->MenuBar())
        return;
    // Two items with one shortcut would leave the key to neither: the first
    // in menu order keeps it, the later one is reached through its menu.
    QSet<QString> shortcutsTaken;
    std::function<void(QMenu*, const MenuItem*)> fill = [&](QMenu* menu, const MenuItem* parent) {
        for (const auto& child : parent->Children()) {
            const MenuItem* item = child.get();
            if (item->IsSeparator()) {
                QAction* sep = menu->addSeparator();
                sep->setObjectName(item->Name());
                sep->setVisible(item->Visible());
                continue;
            }
            QAction* action;
            if (!item->Children().empty()) {
                QMenu* sub = menu->addMenu(item->Caption());
                fill(sub, item);
                action = sub->menuAction();
            } else {
                action = menu->addAction(item->Caption());
                const QString shortcut = ShortcutText(item->Shortcut()).toLower();
                if (!shortcut.isEmpty() && !shortcutsTaken.contains(shortcut)) {
                    shortcutsTaken.insert(shortcut);
                    action->setShortcut(QKeySequence(ShortcutText(item->Shortcut())));
                }
                const QString name = item->Name();
                QObject::connect(action, &QAction::triggered, this, [this, name] {
                    if (window_)
                        window_->ChooseMenuNamed(name);
                });
            }
            action->setObjectName(item->Name());
            action->setVisible(item->Visible());
            action->setEnabled(item->Available());
            action->setCheckable(item->Checked());
            action->setChecked(item->Checked());
        }
    };
    for (const auto& menu : window_->MenuBar()->Menus()) {
        QMenu* qmenu = bar->addMenu(menu->Caption());
        qmenu->menuAction()->setObjectName(menu->Name());
        qmenu->menuAction()->setVisible(menu->Visible());
        qmenu->menuAction()->setEnabled(menu->Available());
        fill(qmenu, menu.get());
    }
}

void WindowHost::SyncMenuItem(const MenuItem* item)
{
    for (QAction* action : menuBar()->findChildren<QAction*>(item->Name())) {
        action->setText(item->IsSeparator() ? QString() : item->Caption());
        action->setVisible(item->Visible());
        action->setEnabled(item->Available());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
    }
}

// ---- ControlEventFilter

ControlEventFilter::ControlEventFilter(RectControl* control, QObject* parent) : QObject(parent), control_(control) {}

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    Window* window = control_->ParentWindow();
    if (!widget || !window || window->Closed())
        return false;
    auto toControl = [&](const QPointF& p) { return widget->mapTo(control_->Widget(), p.toPoint()); };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        g_lastClickContextual = me->button() == Qt::RightButton ||
            (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ControlModifier));
        EventArgs args;
        const QPoint p = toControl(me->position());
        args.x = p.x();
        args.y = p.y();
        dragging_ = control_->Raise(QStringLiteral("MouseDown"), args);
        if (!dragging_ && event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
            control_->DefaultMouseDown();
        return dragging_;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        EventArgs args;
        const QPoint p = toControl(me->position());
        args.x = p.x();
        args.y = p.y();
        if (dragging_ && (me->buttons() & Qt::LeftButton)) {
            control_->Raise(QStringLiteral("MouseDrag"), args);
            return true;
        }
        control_->Raise(QStringLiteral("MouseMove"), args);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!dragging_)
            return false;
        dragging_ = false;
        auto* me = static_cast<QMouseEvent*>(event);
        EventArgs args;
        const QPoint p = toControl(me->position());
        args.x = p.x();
        args.y = p.y();
        control_->Raise(QStringLiteral("MouseUp"), args);
        return true;
    }
    case QEvent::Enter: control_->Raise(QStringLiteral("MouseEnter")); return false;
    case QEvent::Leave: control_->Raise(QStringLiteral("MouseExit")); return false;
    case QEvent::KeyPress: {
        g_keyTaken = 0;
        if (!control_->TakesFocus())
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        EventArgs args;
        args.key = KeyText(ke->key(), ke->text());
        args.commandKey = ke->modifiers().testFlag(Qt::ControlModifier);
        if (args.key.isEmpty() || !control_->Handles(QStringLiteral("KeyDown")))
            return false;
        const TypingPlace place(control_);
        const bool taken = control_->Raise(QStringLiteral("KeyDown"), args);
        // A key the handler took goes nowhere else: not into the field, not
        // to the control that has the focus now, not to a default button.
        // So does one whose handler closed the field it was typed in.
        if (!taken && !place.Left())
            return false;
        g_keyTaken = ke->key();
        return true;
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (g_keyTaken != 0 && ke->key() == g_keyTaken && !ke->isAutoRepeat()) {
            g_keyTaken = 0;
            return true;
        }
        if (!control_->TakesFocus())
            return false;
        EventArgs args;
        args.key = KeyText(ke->key(), ke->text());
        args.commandKey = ke->modifiers().testFlag(Qt::ControlModifier);
        if (!args.key.isEmpty())
            control_->Raise(QStringLiteral("KeyUp"), args);
        return false;
    }
    case QEvent::FocusIn:
        if (watched == control_->Widget())
            control_->Raise(QStringLiteral("GotFocus"));
        return false;
    case QEvent::FocusOut:
        if (watched == control_->Widget())
            control_->Raise(QStringLiteral("LostFocus"));
        return false;
    case QEvent::ContextMenu: {
        if (!control_->Handles(QStringLiteral("ConstructContextualMenu")))
            return false;
        auto* ce = static_cast<QContextMenuEvent*>(event);
        QStringList items;
        EventArgs args;
        const QPoint p = toControl(ce->pos());
        args.x = p.x();
        args.y = p.y();
        args.menu = &items;
        const bool show = control_->Raise(QStringLiteral("ConstructContextualMenu"), args);
        if (show && !items.isEmpty()) {
            QMenu menu;
            for (int i = 0; i < items.size(); ++i) {
                if (items[i] == QLatin1String("-"))
                    menu.addSeparator();
                else
                    menu.addAction(items[i])->setData(i);
            }
            if (QAction* chosen = menu.exec(ce->globalPos())) {
                EventArgs pick;
                pick.item = chosen->text();
                pick.itemIndex = chosen->data().toInt();
                if (!control_->Raise(QStringLiteral("ContextualMenuAction"), pick))
                    RunStandardEditItem(control_, pick.item);
            }
        }
        return true;
    }
    default: return false;
    }
}

} // namespace fw
