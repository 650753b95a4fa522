#pragma once
#include "framework/control.h"
#include "framework/control_events.h"
#include "framework/control_row.h"
#include "framework/events.h"
#include "framework/handler_shape.h"
#include "framework/menu_item_name.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

class QMainWindow;
class QWidget;

namespace fw {

class Graphics;
class PushButton;
class MenuBar;
class MenuItem;
class WindowHost;
class Window;

namespace detail {
// Registration under a handler name ("cmdNext_Action", "_FileExit_Action"):
// for the window declaration's macros and the framework's own tests only;
// the extension-name test fails on any other use.
struct HandlerNames {
    static void On(Window& window, const QString& handlerName, Handler handler);
    // A window's own handler: a member function of the event's signature.
    template <class W, class Signature> static void On(W& window, const QString& handlerName, Signature W::*method)
    {
        On(static_cast<Window&>(window), handlerName, ErasedHandler<Signature>::From(std::bind_front(method, &window)));
    }
};
} // namespace detail

// Base of every window. A window is a single instance reached through Win<W>()
// (windows.h): the first touch builds it (Layout, then CreateControls) and runs
// its Open event before the access goes on.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- controls
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    Control* ControlAt(int index) const;
    Control* Find(const QString& name) const;
    template <class T> T* Get(const QString& name) const
    {
        auto* c = dynamic_cast<T*>(Find(name));
        if (!c)
            throw std::logic_error(("no control of that kind named " + name).toStdString());
        return c;
    }
    // The first shown and enabled push button, in creation order, that is a
    // default (Return) or cancel (Escape) button; nullptr when none.
    PushButton* DefaultButton() const;
    PushButton* CancelButton() const;
    // While `panel` is shown, Return and Escape press only its own default
    // and cancel buttons, nothing when it has none or that one is disabled:
    // the panel covers what the window's own buttons would act on.
    void KeepKeysInPanel(const RectControl* panel);
    // When the control holding the keyboard focus is hidden or disabled (its
    // panel closed), the focus goes to `home` where it can take it, not on
    // along the Tab order, which wraps round to the window's first control.
    void KeepFocusHome(RectControl* home);
    // The control whose widget holds the keyboard focus, or nullptr.
    RectControl* FocusedControl() const;
    // The controls that share a control's container (its radio group).
    std::vector<RectControl*> Siblings(const RectControl* control) const;

    // ---- handlers
    // A feature's handler for one of the window's extension points is added
    // by the window's own On (frmMain::On(frmMain::cmdPrint_Action, ...)),
    // which the declaration generates and which takes only the window's own
    // points, each with a handler of the point's signature: the name and the
    // shape are checked when the program builds. A window's own handlers are
    // registered by its declaration (window_declaration.h), which makes their
    // names from its control list; no other code registers a handler under a
    // name written as a string.
    bool HasHandlerNamed(const QString& handlerName) const { return handlers_.contains(handlerName.toLower()); }
    // Runs `action` when the window closes, after its own Close event, in the
    // order added: what other windows must do when this one goes (a window
    // that edits this one's rows closes with it).
    void AddCloseAction(std::function<void()> action) { closeActions_.push_back(std::move(action)); }
    // Events a control table lists that found no handler of that name.
    const QStringList& UnboundEvents() const { return unbound_; }

    // ---- window properties
    QString ClassName() const { return className_; }
    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    int Left() const;
    int Top() const;
    void SetPosition(int left, int top);
    // Size of the content area (below the menu bar).
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int w) { SetSize(w, height_); }
    void SetHeight(int h) { SetSize(width_, h); }
    void SetSize(int width, int height);
    void SetMinimumSize(int w, int h);
    void SetMaximumSize(int w, int h);
    int MinWidth() const { return minW_; }
    int MinHeight() const { return minH_; }
    int MaxWidth() const { return maxW_; }
    int MaxHeight() const { return maxH_; }
    void SetResizable(bool v);
    bool Resizable() const { return resizable_; }
    // Title-bar buttons.
    void SetTitleButtons(bool closeBox, bool minimize, bool maximize);
    bool HasCloseBox() const { return closeBox_; }
    bool HasMinimizeButton() const { return minimizeButton_; }
    bool HasMaximizeButton() const { return maximizeButton_; }
    QImage Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture);
    bool HasBackColor() const { return hasBackColor_; }
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color, bool on);
    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar* bar);
    // Whether the window starts shown once opened (default true).
    void SetVisibleOnOpen(bool v) { visibleOnOpen_ = v; }

    // ---- showing and closing
    void Show();
    void Hide();
    bool Visible() const;
    void Close();
    bool Closed() const { return closed_; }
    void Maximize();
    void Restore();
    bool IsMaximized() const;
    void Refresh();

    // ---- driving from code and tests
    // The window's own mouse press at window coordinates (runs Event_MouseDown).
    bool MouseDownAt(int x, int y);

    // The Qt window (tests take screenshots of it).
    QWidget* NativeWindow() const;
    QWidget* Content() const;

    // The registry builds and opens a new instance through this; the other
    // folders' extensions of the window's class are installed after its own
    // handlers (window_extensions.h).
    void BuildAndOpen(const QString& className, void (*installExtensions)(Window&) = nullptr);

protected:
    // Window properties and menu bar (first step of building).
    virtual void Layout() {}
    // Registers the window's handlers by name; runs before the controls
    // exist, after the handlers of the window's control list.
    virtual void AddHandlers() {}
    // Creates the controls in creation order; runs after the window's control
    // list has made its controls.
    virtual void CreateControls() {}
    // What a window's control list makes of these (window_declaration.h).
    virtual void AddDesignHandlers() {}
    virtual void CreateDesignControls() {}
    // What a window's FW_MENU_BAR gives as its ChooseMenu and Menu, which take
    // only its own bar's constants (window_declaration.h).
    // Chooses a menu item as the user would; false when nothing handled it.
    template <class Bar> bool ChooseMenuItem(MenuItemName<Bar> item) { return ChooseMenuNamed(QString(item.Name())); }
    // The item of this window's menu bar a constant of Bar names; nullptr
    // when the window's bar has no such item.
    template <class Bar> MenuItem* MenuItemOf(MenuItemName<Bar> item) const { return MenuNamed(QString(item.Name())); }
    // What the declaration's On does with a point and its handler.
    template <class Key, class Signature, class F>
    void AddExtensionHandler(const ExtensionPoint<Key, Signature>& point, F handler)
    {
        static_assert(kHandlerHasShape<F, Signature>,
                      "the handler does not have the extension point's signature: void() for an event that only "
                      "happens, bool(fw::EventArgs&) for one whose handler answers whether it took the event, "
                      "void(fw::EventArgs&) for one that only carries arguments, void() for a menu item");
        if constexpr (kHandlerHasShape<F, Signature>)
            AddHandler(QString::fromLatin1(point.Name()), ErasedHandler<Signature>::From(std::move(handler)));
    }

    // Adds a control made from a table row: created, added under its name,
    // design properties applied, then its events bound.
    Control* AddControl(const ControlRow& tableRow);
    void AddControls(std::span<const ControlRow> tableRows);
    // Adds a control built in code (before its properties are set).
    template <class T> T* Add(const QString& name)
    {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Adopt(std::move(owned), name, QString());
        return raw;
    }

    // The window's own events; subclasses handle them.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Activate() {}
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual void Event_Paint(Graphics& g) { (void)g; }
    virtual bool Event_MouseDown(int x, int y)
    {
        (void)x;
        (void)y;
        return false;
    }
    virtual bool Event_KeyDown(const QString& key)
    {
        (void)key;
        return false;
    }

public:
    // Framework hooks; a window base class (the resizing kit) wraps them.
    virtual void OnOpen() { Event_Open(); }
    virtual void OnResized() { Event_Resized(); }
    virtual void OnResizing() { Event_Resizing(); }
    virtual void OnActivate() { Event_Activate(); }

private:
    friend class WindowHost;
    friend class ContentWidget;
    friend struct detail::HandlerNames;
    void AddHandler(const QString& handlerName, Handler handler);
    friend class ControlEventFilter;
    void Adopt(std::unique_ptr<Control> control, const QString& name, const QString& container);
    void BindEvents(Control* control, Events events);
    void BindEvent(Control* control, const QString& event);
    void ApplyWindowFlags();
    // How Maximize and Restore leave the frame.
    enum class FrameState { kAsIs, kNormal, kMaximized };
    void ShowAs(FrameState state);
    void TakeState(FrameState state);
    void ContentResized(int w, int h);
    void PaintContent(Graphics& g);
    // By written name: for the Qt menu bar's actions, which carry the name.
    MenuItem* MenuNamed(const QString& itemName) const;
    bool ChooseMenuNamed(const QString& itemName);

    QString className_;
    std::vector<std::unique_ptr<Control>> controls_;
    QHash<QString, Control*> byName_;
    QHash<QString, Handler> handlers_;
    QStringList unbound_;
    std::unique_ptr<WindowHost> host_;
    QString title_;
    int width_ = 600, height_ = 400;
    int minW_ = 64, minH_ = 64, maxW_ = 32000, maxH_ = 32000;
    bool resizable_ = true;
    bool closeBox_ = true, minimizeButton_ = true, maximizeButton_ = true;
    QImage backdrop_;
    bool hasBackColor_ = false;
    QColor backColor_ = QColor(255, 255, 255);
    fw::MenuBar* menuBar_ = nullptr;
    int menuListener_ = 0;
    bool visibleOnOpen_ = true;
    bool closed_ = false;
    bool opened_ = false;
    // While the window's Open handlers run, a state they set waits for the
    // frame's first showing after them, so it is not mapped before they
    // have filled it.
    bool opening_ = false;
    FrameState stateOnOpen_ = FrameState::kAsIs;
    std::vector<std::function<void()>> closeActions_;
    std::vector<const RectControl*> keyPanels_;
    RectControl* focusHome_ = nullptr;
    bool focusWatched_ = false;
};

} // namespace fw
