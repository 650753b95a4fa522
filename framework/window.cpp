/*
 * Builds and runs one program window. It creates controls from kind tables or registered factories
 * and names them. It binds their events to handlers stored under lower-cased names and owns the
 * WindowHost widget that shows them. BuildAndOpen fixes the order: handlers first, then layout,
 * flags and size, then the controls, then each control's Open event and finally the window's own.
 * Size, flags, title and frame state live in fields and are pushed to the host whenever it exists,
 * so most setters also work before it is built. Once closed_ is set, the opening steps and the
 * resize events from the content stop.
 */
#include "framework/window.h"

#include "framework/control_settings.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/graphics.h"
#include "framework/held_input.h"
#include "framework/menu.h"
#include "framework/window_host.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace fw {

// The platform's own Quit item ends the program (a window whose bar has a
// handler for it takes it first): the framework's one maker of the token.
void QuitFromQuitItem()
{
    Quit(QuitToken());
}

// ---- kinds

namespace {
QHash<QString, ControlFactory>& RegisteredKinds()
{
    // A function-local static is built on first use, so a registration made during static
    // initialization elsewhere still finds the table constructed.
    static QHash<QString, ControlFactory> kinds;
    return kinds;
}

template <class T> std::unique_ptr<Control> Make()
{
    return std::make_unique<T>();
}
} // namespace

void RegisterControlKind(const QString& kind, ControlFactory factory)
{
    // Kinds are keyed in lower case, so lookups ignore case; registering a kind again replaces its
    // earlier factory.
    RegisteredKinds().insert(kind.toLower(), std::move(factory));
}

std::unique_ptr<Control> CreateControlOfKind(const QString& kind)
{
    auto it = RegisteredKinds().constFind(kind.toLower());
    // An unregistered kind throws, so a table naming one fails while the window is built rather
    // than leaving a null control.
    if (it == RegisteredKinds().constEnd())
        throw std::invalid_argument(("unknown control kind: " + kind).toStdString());
    return it.value()();
}

std::unique_ptr<Control> CreateControl(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return Make<PushButton>();
    case ControlKind::BevelButton: return Make<BevelButton>();
    case ControlKind::Label: return Make<Label>();
    case ControlKind::TextField: return Make<TextField>();
    case ControlKind::TextArea: return Make<TextArea>();
    case ControlKind::Listbox: return Make<Listbox>();
    case ControlKind::PopupMenu: return Make<PopupMenu>();
    case ControlKind::ComboBox: return Make<ComboBox>();
    case ControlKind::CheckBox: return Make<CheckBox>();
    case ControlKind::RadioButton: return Make<RadioButton>();
    case ControlKind::GroupBox: return Make<GroupBox>();
    case ControlKind::Canvas: return Make<Canvas>();
    case ControlKind::ImageWell: return Make<ImageWell>();
    case ControlKind::Rectangle: return Make<Rectangle>();
    case ControlKind::Line: return Make<Line>();
    case ControlKind::ProgressBar: return Make<ProgressBar>();
    case ControlKind::ProgressWheel: return Make<ProgressWheel>();
    case ControlKind::PopupArrow: return Make<PopupArrow>();
    case ControlKind::DisclosureTriangle: return Make<DisclosureTriangle>();
    case ControlKind::MoviePlayer: return Make<MoviePlayer>();
    case ControlKind::Timer: return Make<Timer>();
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    throw std::invalid_argument("unknown control kind");
}

// ---- Window

Window::Window() = default;

Window::~Window()
{
    // The listener goes first, so the menu bar cannot call back into a window being torn down.
    if (menuBar_ && menuListener_)
        menuBar_->RemoveListener(menuListener_);
    closed_ = true; // the event filters ignore whatever the teardown sends
    if (host_)
        host_->Detach();
    host_.reset(); // widgets go first, so no signal reaches a dead control
    controls_.clear();
}

Control* Window::ControlAt(int index) const
{
    // An index outside 0..ControlCount()-1 gives nullptr.
    return (index >= 0 && index < ControlCount()) ? controls_[static_cast<size_t>(index)].get() : nullptr;
}

Control* Window::Find(const QString& name) const
{
    // The name is lowered as Adopt stored it; an unknown name gives nullptr.
    return byName_.value(name.toLower(), nullptr);
}

std::vector<RectControl*> Window::Siblings(const RectControl* control) const
{
    // A contained control's siblings are its container's contents; a top-level control's are every
    // top-level RectControl, in creation order, itself included.
    if (control->Container())
        return control->Container()->Contents();
    std::vector<RectControl*> top;
    for (const auto& c : controls_)
        if (auto* r = dynamic_cast<RectControl*>(c.get()); r && !r->Container())
            top.push_back(r);
    return top;
}

namespace {
template <class Pick> PushButton* FirstButton(const std::vector<std::unique_ptr<Control>>& controls, Pick pick)
{
    for (const auto& c : controls)
        if (auto* b = dynamic_cast<PushButton*>(c.get()); b && pick(*b) && b->Shown() && b->Enabled())
            return b;
    return nullptr;
}

bool Inside(const RectControl& control, const RectControl* panel)
{
    // The whole container chain is walked, so a button in a box inside the panel still counts as
    // inside it.
    for (const RectControl* c = control.Container(); c; c = c->Container())
        if (c == panel)
            return true;
    return false;
}

// The first shown button `pick` takes inside the first shown key panel, or
// nullptr (also when that button is disabled); `inPanel` false when no key
// panel is shown.
template <class Pick>
PushButton* PanelButton(const std::vector<std::unique_ptr<Control>>& controls,
                        const std::vector<const RectControl*>& panels, Pick pick, bool& inPanel)
{
    inPanel = false;
    for (const RectControl* panel : panels) {
        if (!panel->Shown())
            continue;
        inPanel = true;
        for (const auto& c : controls)
            if (auto* b = dynamic_cast<PushButton*>(c.get()); b && pick(*b) && b->Shown() && Inside(*b, panel))
                return b->Enabled() ? b : nullptr;
        // Only the first shown panel is searched. When it holds no matching button, the result is
        // nullptr with inPanel true, so the caller does not fall back to buttons elsewhere in the
        // window.
        return nullptr;
    }
    return nullptr;
}
} // namespace

PushButton* Window::DefaultButton() const
{
    const auto isDefault = [](const PushButton& b) { return b.Default(); };
    bool inPanel = false;
    PushButton* own = PanelButton(controls_, keyPanels_, isDefault, inPanel);
    // While a key panel is shown, Return reaches only that panel's default button: with none
    // there, it triggers nothing, even if the window has a default button outside.
    return inPanel ? own : FirstButton(controls_, isDefault);
}

void Window::KeepKeysInPanel(const RectControl* panel)
{
    // A panel registered twice is kept once; the order of first registration decides which shown
    // panel wins.
    if (std::find(keyPanels_.begin(), keyPanels_.end(), panel) == keyPanels_.end())
        keyPanels_.push_back(panel);
}

void Window::KeepFocusHome(RectControl* home)
{
    focusHome_ = home;
    // The focus signal is connected at most once, and only once the host exists; until then
    // focusWatched_ stays false, so a later call can still connect it. Later calls only change the
    // home.
    if (focusWatched_ || !host_)
        return;
    focusWatched_ = true;
    // host_ as the context object ends the connection when the host is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, host_.get(), [this](QWidget* old, QWidget* now) {
        QWidget* window = host_.get();
        // Only focus moves from one widget of this window to another are considered.
        if (!focusHome_ || !old || !now || old->window() != window || now->window() != window)
            return;
        // Moved by the user (a click, Tab): left alone. Qt hides or disables
        // the control before it moves the focus on.
        if (old->isVisibleTo(window) && old->isEnabled())
            return;
        // Home, once the handler that closed the panel has shown it again,
        // unless the focus has moved since.
        QTimer::singleShot(0, window, [this, window, landed = QPointer<QWidget>(now)] {
            QWidget* home = focusHome_ ? focusHome_->Widget() : nullptr;
            // landed becomes null if that widget was destroyed. The focus must still rest on it,
            // and the home must be another widget that is now visible and enabled.
            if (landed && QApplication::focusWidget() == landed && home && landed != home &&
                home->isVisibleTo(window) && home->isEnabled())
                focusHome_->SetFocus();
        });
    });
}

PushButton* Window::CancelButton() const
{
    const auto isCancel = [](const PushButton& b) { return b.Cancel(); };
    bool inPanel = false;
    PushButton* own = PanelButton(controls_, keyPanels_, isCancel, inPanel);
    return inPanel ? own : FirstButton(controls_, isCancel);
}

RectControl* Window::FocusedControl() const
{
    const QWidget* focused = QApplication::focusWidget();
    // With no focus, or the focus in another top-level window, no control is focused.
    if (!focused || !host_ || focused->window() != host_.get())
        return nullptr;
    // The innermost control around the focus (a combo box's own field).
    for (const QWidget* w = focused; w && w != host_->Content(); w = w->parentWidget())
        for (const auto& c : controls_)
            if (auto* r = dynamic_cast<RectControl*>(c.get()); r && r->Widget() == w)
                return r;
    return nullptr;
}

void Window::AddHandler(const QString& handlerName, Handler handler)
{
    // The name is lowered; adding a handler under a name already there replaces the old one.
    handlers_.insert(handlerName.toLower(), std::move(handler));
}

void detail::HandlerNames::On(Window& window, const QString& handlerName, Handler handler)
{
    window.AddHandler(handlerName, std::move(handler));
}

void Window::BuildAndOpen(const QString& className, void (*installExtensions)(Window&))
{
    className_ = className;
    HoldInputWhileHandlersRun();
    host_ = std::make_unique<WindowHost>(this);
    host_->setObjectName(className);
    // Handlers are installed before any control is created, so BindEvent can find them; names
    // without a handler are collected in unbound_.
    AddDesignHandlers();
    AddHandlers();
    if (installExtensions)
        installExtensions(*this);
    Layout();
    ApplyWindowFlags();
    // The host gets its size before the controls are attached to its content.
    host_->resize(width_, height_);
    CreateDesignControls();
    CreateControls();
    opened_ = true;
    opening_ = true;
    // Each control's Open runs, in creation order, before the window's own.
    for (size_t i = 0; i < controls_.size() && !closed_; ++i) {
        Control* control = controls_[i].get();
        // An Open handler may close the window, so closed_ is checked before each step.
        control->Raise(QStringLiteral("Open"));
    }
    if (!closed_)
        Dispatch([this] { OnOpen(); });
    opening_ = false;
    if (!closed_ && visibleOnOpen_)
        Show();
    else if (!closed_ && stateOnOpen_ != FrameState::kAsIs)
        TakeState(stateOnOpen_); // a hidden window shows itself by taking a state, as ever
    // The pending state is cleared in every case, so a later ShowAs acts at once.
    stateOnOpen_ = FrameState::kAsIs;
}

void Window::Adopt(std::unique_ptr<Control> control, const QString& name, const QString& container)
{
    const QString key = name.toLower();
    // Names are unique ignoring case; a duplicate throws before anything is changed.
    if (byName_.contains(key))
        throw std::logic_error(("two controls named " + name).toStdString());
    Control* raw = control.get();
    raw->name_ = name;
    // The index is the position the control is about to take in controls_, which is what ControlAt
    // expects.
    raw->index_ = ControlCount();
    raw->window_ = this;
    controls_.push_back(std::move(control));
    byName_.insert(key, raw);
    if (auto* rect = dynamic_cast<RectControl*>(raw)) {
        raw->Attach(host_->Content());
        if (QWidget* w = rect->Widget()) {
            w->setObjectName(name);
            // The filter is parented to the widget, which owns it and deletes it.
            auto* filter = new ControlEventFilter(rect, w);
            w->installEventFilter(filter);
            // A scroll area delivers its mouse events to its viewport, so the same filter watches
            // that too.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                area->viewport()->installEventFilter(filter);
        }
        // An empty container or "window" means top level. Any other container must already have
        // been adopted, so a table must list each container before its contents.
        if (!container.isEmpty() && container.compare(QLatin1String("window"), Qt::CaseInsensitive) != 0) {
            auto* parent = dynamic_cast<RectControl*>(Find(container));
            if (!parent)
                throw std::logic_error(("container not created before " + name + ": " + container).toStdString());
            rect->SetContainer(parent);
        }
    }
}

Control* Window::AddControl(const ControlRow& tableRow)
{
    // A registered kind name takes precedence over the enumerated kind.
    std::unique_ptr<Control> owned = tableRow.registeredKind
        ? CreateControlOfKind(QString::fromUtf8(tableRow.registeredKind))
        : CreateControl(tableRow.kind);
    Control* control = owned.get();
    Adopt(std::move(owned), QString::fromUtf8(tableRow.name),
          QString::fromUtf8(tableRow.inside ? tableRow.inside : ""));
    // The design is applied after adoption, when the control already has its widget, name and
    // container.
    ApplyDesign(*control, tableRow);
    BindEvents(control, tableRow.events);
    return control;
}

void Window::AddControls(std::span<const ControlRow> tableRows)
{
    for (const ControlRow& tableRow : tableRows)
        AddControl(tableRow);
}

void Window::BindEvents(Control* control, Events events)
{
    const QStringList names = EventNames(events, control->KindEventNames());
    for (const QString& event : names)
        BindEvent(control, event);
}

void Window::BindEvent(Control* control, const QString& event)
{
    // The handler's key is the control's name, an underscore and the event, lowered: control
    // OKButton with event Action looks up "okbutton_action".
    const QString handlerName = control->Name() + QChar('_') + event;
    auto it = handlers_.constFind(handlerName.toLower());
    if (it == handlers_.constEnd()) {
        // A missing handler is not an error: the name is only recorded and the event stays
        // unbound.
        unbound_ << handlerName;
        return;
    }
    control->Bind(event, it.value());
    // Qt sends mouse moves with no button held only while mouse tracking is on.
    if (event == QLatin1String("MouseMove"))
        if (auto* rect = dynamic_cast<RectControl*>(control); rect && rect->Widget())
            rect->Widget()->setMouseTracking(true);
}

// ---- properties

void Window::SetTitle(const QString& title)
{
    title_ = title;
    // The title is kept because ApplyWindowFlags has to set it again after changing the flags.
    if (host_)
        host_->setWindowTitle(title);
}

// The frame's place, as SetPosition sets it: a window put back where it
// stood does not creep by the width of its frame.
int Window::Left() const
{
    return host_ ? host_->pos().x() : 0;
}
int Window::Top() const
{
    return host_ ? host_->pos().y() : 0;
}

void Window::SetPosition(int left, int top)
{
    if (host_)
        host_->move(left, top);
}

void Window::SetSize(int width, int height)
{
    // std::clamp needs each minimum at most its maximum. With a minimum width of 200, a request of
    // 100 gives 200.
    width = std::clamp(width, minW_, maxW_);
    height = std::clamp(height, minH_, maxH_);
    // An unchanged size returns early and raises no events.
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    if (host_) {
        // A window the user cannot resize is still resized from code.
        if (!resizable_) {
            // Pinning both the minimum and the maximum to the new size lets a fixed window take
            // it.
            host_->Content()->setMinimumSize(width, height);
            host_->Content()->setMaximumSize(width, height);
        }
        // The host's height includes a visible menu bar, while the content gets the exact size
        // asked for.
        const int extra = host_->menuBar() && host_->menuBar()->isVisible() ? host_->menuBar()->height() : 0;
        host_->resize(width, height + extra);
        host_->Content()->resize(width, height);
    }
    if (opened_) {
        // A size change from code raises Resizing and then Resized at once, but only after the
        // window has opened.
        Dispatch([this] { OnResizing(); });
        Dispatch([this] { OnResized(); });
    }
}

void Window::ContentResized(int w, int h)
{
    // This also swallows the echo of SetSize, which has already stored the new size.
    if (!opened_ || closed_ || (w == width_ && h == height_))
        return;
    width_ = w;
    height_ = h;
    Dispatch([this] { OnResizing(); });
    // Unlike SetSize, a resize by the user leaves Resized to the host's scheduler.
    host_->ScheduleResized();
}

void Window::SetMinimumSize(int w, int h)
{
    minW_ = w;
    minH_ = h;
    ApplyWindowFlags();
}

void Window::SetMaximumSize(int w, int h)
{
    maxW_ = w;
    maxH_ = h;
    ApplyWindowFlags();
}

void Window::SetResizable(bool v)
{
    resizable_ = v;
    ApplyWindowFlags();
}

void Window::SetTitleButtons(bool closeBox, bool minimize, bool maximize)
{
    closeBox_ = closeBox;
    minimizeButton_ = minimize;
    maximizeButton_ = maximize;
    ApplyWindowFlags();
}

void Window::ApplyWindowFlags()
{
    if (!host_)
        return;
    // CustomizeWindowHint makes only the buttons added below appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeBox_)
        flags |= Qt::WindowCloseButtonHint;
    if (minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    // Maximizing is offered only to resizable windows.
    if (maximizeButton_ && resizable_)
        flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides a shown widget, so whether it was shown is noted first and it is shown
    // again afterwards.
    const bool shown = host_->isVisible();
    host_->setWindowFlags(flags);
    host_->setWindowTitle(title_);
    host_->Content()->setMinimumSize(minW_, minH_);
    // A fixed window's content is pinned to its current size from both sides.
    host_->Content()->setMaximumSize(resizable_ ? QSize(maxW_, maxH_) : QSize(width_, height_));
    if (!resizable_)
        host_->Content()->setMinimumSize(width_, height_);
    // A fixed window's frame follows its content, so the window manager gets
    // equal least and greatest sizes and the frame changes with SetSize.
    host_->layout()->setSizeConstraint(resizable_ ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (resizable_) {
        // Clears whatever frame limits the fixed-size constraint may have left on the host.
        host_->setMinimumSize(0, 0);
        host_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (shown)
        host_->show();
}

void Window::SetBackdrop(const QImage& picture)
{
    backdrop_ = picture;
    Refresh();
}

void Window::SetBackColor(const QColor& color, bool on)
{
    backColor_ = color;
    hasBackColor_ = on;
    Refresh();
}

void Window::PaintContent(Graphics& g)
{
    // Painting goes in layers: the back color, then the backdrop at the top left, then the Paint
    // handler's drawing over both.
    if (hasBackColor_)
        g.Painter().fillRect(0, 0, g.Width(), g.Height(), backColor_);
    if (!backdrop_.isNull())
        g.DrawPicture(backdrop_, 0, 0);
    Dispatch([&] { Event_Paint(g); });
}

void Window::SetMenuBar(fw::MenuBar* bar)
{
    // The old bar's listener goes first; a listener id of 0 stands for none, as the destructor
    // relies on.
    if (menuBar_ && menuListener_)
        menuBar_->RemoveListener(menuListener_);
    menuBar_ = bar;
    menuListener_ = 0;
    if (menuBar_)
        menuListener_ = menuBar_->AddListener([this](MenuItem* item) {
            if (host_)
                host_->SyncMenuItem(item);
        });
    if (host_)
        host_->RebuildMenus();
}

MenuItem* Window::MenuNamed(const QString& itemName) const
{
    return menuBar_ ? menuBar_->FindNamed(itemName) : nullptr;
}

bool Window::ChooseMenuNamed(const QString& itemName)
{
    MenuItem* item = MenuNamed(itemName);
    // An item that is unavailable or hidden is not chosen, and the result is false.
    if (!item || !item->Available() || !item->Visible())
        return false;
    // A menu handler's key is an underscore, the item's name and "_action", lowered.
    auto it = handlers_.constFind(QChar('_') + itemName.toLower() + QLatin1String("_action"));
    if (it != handlers_.constEnd()) {
        Handler handler = it.value();
        // The handler's result is not used: a handled item always counts as chosen.
        bool result = false;
        Dispatch([&] {
            EventArgs args;
            result = handler(args);
        });
        return true;
    }
    // The quit item without a handler of its own falls back to ending the program.
    if (item->IsQuitItem()) {
        Dispatch([] { QuitFromQuitItem(); });
        return true;
    }
    // The standard editing items act on the focused text control.
    auto* focused = QApplication::focusWidget();
    TextEdit* edit = nullptr;
    // The focus must be on the text control's own widget; if several match, the last one wins.
    for (const auto& c : controls_)
        if (auto* t = dynamic_cast<TextEdit*>(c.get()); t && t->Widget() && t->Widget() == focused)
            edit = t;
    if (!edit)
        return false;
    const QString name = item->Name();
    const auto is = [&name](const char* standard) {
        return name.compare(QLatin1String(standard), Qt::CaseInsensitive) == 0;
    };
    if (is("EditCopy")) {
        edit->Copy();
        return true;
    }
    // Any other item is left to the caller by returning false.
    if (!is("EditUndo") && !is("EditCut") && !is("EditPaste") && !is("EditClear"))
        return false;
    // A read-only field is copied from and nothing else, as with its keys.
    if (edit->ReadOnly())
        return true;
    if (is("EditUndo"))
        edit->Undo();
    else if (is("EditCut"))
        edit->Cut();
    else if (is("EditPaste"))
        edit->Paste();
    else
        edit->Clear();
    return true;
}

bool Window::MouseDownAt(int x, int y)
{
    bool result = false;
    Dispatch([&] { result = Event_MouseDown(x, y); });
    return result;
}

// ---- showing and closing

void Window::Show()
{
    if (closed_ || !host_)
        return;
    if (!host_->isVisible()) {
        // A window not yet shown has no laid-out menu bar, so its size hint stands in for the
        // height, and only when the bar has actions.
        const int extra =
            host_->menuBar() && !host_->menuBar()->actions().isEmpty() ? host_->menuBar()->sizeHint().height() : 0;
        host_->resize(width_, height_ + extra);
        // A state requested while opening takes effect now, in place of a plain show.
        if (stateOnOpen_ != FrameState::kAsIs)
            TakeState(std::exchange(stateOnOpen_, FrameState::kAsIs));
        else
            host_->show();
    }
    // Even an already visible window is raised and activated.
    host_->raise();
    host_->activateWindow();
}

void Window::Hide()
{
    if (host_)
        host_->hide();
}

bool Window::Visible() const
{
    return host_ && host_->isVisible();
}

void Window::ShowAs(FrameState state)
{
    if (!host_)
        return;
    // Set while the window opens and its frame is not shown yet: it waits.
    if (opening_ && !host_->isVisible())
        stateOnOpen_ = state;
    else
        TakeState(state);
}

void Window::TakeState(FrameState state)
{
    switch (state) {
    // kAsIs leaves the frame as it is.
    case FrameState::kAsIs: break;
    case FrameState::kNormal: host_->showNormal(); break;
    case FrameState::kMaximized: host_->showMaximized(); break;
    }
}

void Window::Maximize()
{
    ShowAs(FrameState::kMaximized);
}
void Window::Restore()
{
    ShowAs(FrameState::kNormal);
}
bool Window::IsMaximized() const
{
    // A state still pending from opening answers before the frame is shown.
    if (stateOnOpen_ != FrameState::kAsIs)
        return stateOnOpen_ == FrameState::kMaximized;
    return host_ && host_->isMaximized();
}

void Window::Refresh()
{
    // update only schedules a repaint of the content; it does not paint at once.
    if (host_)
        host_->Content()->update();
}

QWidget* Window::NativeWindow() const
{
    return host_.get();
}
QWidget* Window::Content() const
{
    return host_ ? host_->Content() : nullptr;
}

} // namespace fw
