#pragma once
#include "framework/control_events.h"
#include "framework/control_kind.h"
#include "framework/events.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;
class QFont;

namespace fw {

class Window;

// Base of everything a window owns, timers included.
class Control {
public:
    // The events a table row may list for this class; a kind of an upper
    // layer that raises events of its own shadows it with a set derived from
    // fw::Event that adds them as Events::Kind bits, and names them in
    // KindEventNames in bit order.
    using EventSet = Event;
    // The name a kind of an upper layer is registered under (nullptr for the
    // framework's own); such a kind shadows it.
    static constexpr const char* kRegisteredKind = nullptr;
    virtual QStringList KindEventNames() const { return {}; }

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    // Place in the window's control list, 0-based; creation number minus 1.
    int Index() const { return index_; }
    Window* ParentWindow() const { return window_; }

    // Events are bound by name once the design properties are set.
    void Bind(const QString& event, Handler handler);
    bool HasHandler(const QString& event) const;
    // Whether raising the event does anything: a bound handler, or the
    // kind's own handling of it (HandlesItself).
    bool Handles(const QString& event) const { return HasHandler(event) || HandlesItself(event); }
    // Runs the event (as an event handler): the kind's own handling when it
    // has one, otherwise the bound handler; false when neither exists.
    bool Raise(const QString& event, EventArgs& args);
    bool Raise(const QString& event);

protected:
    Control() = default;
    // A kind of an upper layer that handles some framework events itself
    // (and raises events of its own to the window instead) names them here
    // and handles them in Handle. The bound handler is then not run unless
    // Handle passes the event on with RaiseToOwner.
    virtual bool HandlesItself(const QString& event) const
    {
        (void)event;
        return false;
    }
    virtual bool Handle(const QString& event, EventArgs& args) { return RaiseToOwner(event, args); }
    // Runs the window's handler bound to the event, inside the running
    // event; false when none is bound.
    bool RaiseToOwner(const QString& event, EventArgs& args);
    // Called once when the window adds the control (before design properties).
    virtual void Attach(QWidget* content) { (void)content; }

private:
    friend class Window;
    QString name_;
    int index_ = -1;
    Window* window_ = nullptr;
    QMap<QString, Handler> handlers_;
};

// A control with a rectangle on the window. Positions are window coordinates:
// a container does not offset its children.
class RectControl : public Control {
public:
    ~RectControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    // The control's own setting; it shows only while every container above
    // it is visible too (Shown()).
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Shown() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    RectControl* Container() const { return container_; }
    void SetContainer(RectControl* container);
    const std::vector<RectControl*>& Contents() const { return contents_; }

    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(const QString& tag);

    // Type: face "System" is the platform default; size in pixels, 0 = 13.
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& face);
    double TextSize() const { return textSize_; }
    void SetTextSize(double size);
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color);
    bool Bold() const { return bold_; }
    void SetBold(bool v);
    bool Italic() const { return italic_; }
    void SetItalic(bool v);
    bool Underline() const { return underline_; }
    void SetUnderline(bool v);

    // Anchoring flags; the windows never rely on them, the resizing kit clears them.
    bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;

    void SetFocus();
    bool HasFocus() const;
    // Whether the kind takes the keyboard focus (and so sees key events).
    virtual bool TakesFocus() const { return false; }
    // Whether the control uses the Return key itself, so that the window's
    // default button does not answer it: the owner's key handler has it.
    virtual bool KeepsReturn() const { return HasHandler(QStringLiteral("KeyDown")); }
    // Whether the kind shows text (gets type settings).
    virtual bool ShowsText() const { return true; }

    void Refresh();
    QWidget* Widget() const { return widget_; }
    // What a press does when no MouseDown handler took it.
    virtual void DefaultMouseDown() {}

protected:
    RectControl() = default;
    void Attach(QWidget* content) override;
    virtual QWidget* CreateWidget(QWidget* content) = 0;
    virtual void ApplyFont(const QFont& font);
    virtual void ApplyTextColor(const QColor& color);
    virtual void ApplyEnabled(bool enabled);
    void UpdateShown();

private:
    friend class Window;
    void ApplyGeometry();
    void ApplyTypeFace();

    QWidget* widget_ = nullptr;
    RectControl* container_ = nullptr;
    std::vector<RectControl*> contents_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString helpTag_;
    QString textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    QColor textColor_ = QColor(0, 0, 0);
    bool bold_ = false, italic_ = false, underline_ = false;
};

// Type size 0 means the system size; face "System" means SystemFace().
inline constexpr int kSystemTextSize = 13;
QString SystemFace();
QFont MakeFont(const QString& face, double size, bool bold, bool italic, bool underline);

} // namespace fw
