/*
 * Gives each control named event handlers and a way to raise them, chooses the font its text is
 * drawn in, and keeps a rectangular control's geometry, visibility, font, colour and focus as
 * fields mirrored onto the Qt widget that Attach creates. Setters store first and touch the widget
 * only once there is one; Attach reapplies the stored geometry, font, text colour and visibility.
 * SetContainer and the destructor keep each contents list and container_ matching.
 */
#include "framework/control.h"

#include "framework/dispatch.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <algorithm>

namespace fw {

Control::~Control() = default;

void Control::Bind(const QString& event, Handler handler)
{
    handlers_.insert(event, std::move(handler));
}

bool Control::HasHandler(const QString& event) const
{
    return handlers_.contains(event);
}

bool Control::Raise(const QString& event, EventArgs& args)
{
    // Returns false at once when Handles(event) says no; otherwise the answer is what Handle
    // returned inside Dispatch, and false if Dispatch never ran it.
    if (!Handles(event))
        return false;
    bool result = false;
    Dispatch([&] { result = Handle(event, args); });
    return result;
}

bool Control::RaiseToOwner(const QString& event, EventArgs& args)
{
    auto it = handlers_.constFind(event);
    if (it == handlers_.constEnd())
        return false;
    Handler handler = it.value(); // the handler may close the window
    return handler(args);
}

bool Control::Raise(const QString& event)
{
    EventArgs args;
    return Raise(event, args);
}

QString SystemFace()
{
    // The layouts were drawn for a narrow sans face; Liberation Sans has the
    // widths they expect, where the desktop's default is often much wider.
    static const QString face = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
        ? QStringLiteral("Liberation Sans")
        : QApplication::font().family();
    return face;
}

QFont MakeFont(const QString& face, double size, bool bold, bool italic, bool underline)
{
    QFont font = QApplication::font();
    // An empty face or "System" in any letter case gets SystemFace; any other name is used as
    // given.
    const bool system = face.isEmpty() || face.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
    font.setFamily(system ? SystemFace() : face);
    // Size is truncated to whole pixels: 11.7 gives 11, and anything below 1 falls back to
    // kSystemTextSize.
    int pixels = static_cast<int>(size);
    font.setPixelSize(pixels > 0 ? pixels : kSystemTextSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

RectControl::~RectControl()
{
    // Unlinks both ways: it leaves its container's list and its children lose their container_, so
    // no pointer is left to a destroyed control.
    if (container_) {
        auto& siblings = container_->contents_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (RectControl* child : contents_)
        child->container_ = nullptr;
}

void RectControl::Attach(QWidget* content)
{
    widget_ = CreateWidget(content);
    if (!widget_)
        return;
    // Closing the widget then hides it rather than deleting it, so widget_ stays usable.
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    ApplyGeometry();
    ApplyTypeFace();
    ApplyTextColor(textColor_);
    UpdateShown();
}

void RectControl::ApplyGeometry()
{
    // Negative sizes stay in width_ and height_ but reach Qt as 0.
    if (widget_)
        widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void RectControl::SetLeft(int v)
{
    SetBounds(v, top_, width_, height_);
}
void RectControl::SetTop(int v)
{
    SetBounds(left_, v, width_, height_);
}
void RectControl::SetWidth(int v)
{
    SetBounds(left_, top_, v, height_);
}
void RectControl::SetHeight(int v)
{
    SetBounds(left_, top_, width_, v);
}

void RectControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void RectControl::SetVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    UpdateShown();
}

bool RectControl::Shown() const
{
    // Walks up the containers: a visible button inside a hidden group is not shown.
    for (const RectControl* c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return true;
}

void RectControl::UpdateShown()
{
    if (widget_)
        widget_->setVisible(Shown());
    // Recurses so hiding a group hides every nested widget, and showing it brings back only those
    // whose own visible_ and whose containers' are true.
    for (RectControl* child : contents_)
        child->UpdateShown();
}

void RectControl::SetContainer(RectControl* container)
{
    if (container == container_)
        return;
    // If this control is the new container or above it, the move would make a loop and is ignored,
    // leaving the old container in place: with B inside A, A.SetContainer(&B) does nothing.
    for (const RectControl* c = container; c; c = c->container_)
        if (c == this)
            return; // a control cannot contain itself
    if (container_) {
        auto& siblings = container_->contents_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    container_ = container;
    if (container_)
        container_->contents_.push_back(this);
    UpdateShown();
}

void RectControl::SetEnabled(bool v)
{
    enabled_ = v;
    ApplyEnabled(v);
}

void RectControl::ApplyEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

void RectControl::SetHelpTag(const QString& tag)
{
    helpTag_ = tag;
    if (widget_)
        widget_->setToolTip(tag);
}

void RectControl::SetTextFont(const QString& face)
{
    textFont_ = face;
    ApplyTypeFace();
}
void RectControl::SetTextSize(double size)
{
    textSize_ = size;
    ApplyTypeFace();
}
void RectControl::SetBold(bool v)
{
    bold_ = v;
    ApplyTypeFace();
}
void RectControl::SetItalic(bool v)
{
    italic_ = v;
    ApplyTypeFace();
}
void RectControl::SetUnderline(bool v)
{
    underline_ = v;
    ApplyTypeFace();
}

void RectControl::ApplyTypeFace()
{
    if (widget_ && ShowsText())
        ApplyFont(MakeFont(textFont_, textSize_, bold_, italic_, underline_));
}

void RectControl::ApplyFont(const QFont& font)
{
    widget_->setFont(font);
}

void RectControl::SetTextColor(const QColor& color)
{
    textColor_ = color;
    if (widget_)
        ApplyTextColor(color);
}

// The colour is for an enabled control; a disabled one shows it faded, so
// that it looks disabled on any backdrop.
void RectControl::ApplyTextColor(const QColor& color)
{
    // Alpha 0.4 turns an opaque colour's 255 into 102 for the Disabled group only; Active and
    // Inactive get the colour as given.
    QColor faded = color;
    faded.setAlphaF(0.4f);
    QPalette palette = widget_->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    widget_->setPalette(palette);
}

void RectControl::SetFocus()
{
    // Does nothing before Attach or when TakesFocus says no.
    if (widget_ && TakesFocus())
        widget_->setFocus(Qt::OtherFocusReason);
}

bool RectControl::HasFocus() const
{
    return widget_ && widget_->hasFocus();
}

void RectControl::Refresh()
{
    if (!widget_)
        return;
    widget_->update();
    // A list or text area draws its content in its viewport, which the
    // frame's update leaves as it was.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        area->viewport()->update();
}

} // namespace fw
