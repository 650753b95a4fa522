/*
 * Wraps Qt buttons, labels, group boxes and painted triangles as framework controls. Each control
 * keeps its state in its own fields. CreateWidget builds the Qt widget from those fields, and each
 * setter stores its field and then pushes it to the widget when one exists, so setters work both
 * before and after creation. User clicks come back through the same setters or Push, which raise
 * the control's Action. This gives code and user one path. Check boxes and radio buttons update
 * their widgets with signals blocked, and each radio button keeps its group itself across its
 * window's siblings.
 */
#include "framework/controls_buttons.h"

#include "framework/painted_widget.h"
#include "framework/window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace fw {

// ---- PushButton

QWidget* PushButton::CreateWidget(QWidget* content)
{
    auto* button = new QPushButton(caption_, content);
    // Auto-default is off, so focusing a button does not make it the default; only default_
    // decides which button is the default.
    button->setAutoDefault(false);
    button->setDefault(default_);
    QObject::connect(button, &QPushButton::clicked, [this] { Push(); });
    return button;
}

void PushButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    // The cast is to QAbstractButton, not QPushButton, so a BevelButton's QToolButton also takes
    // the new caption.
    if (auto* b = qobject_cast<QAbstractButton*>(Widget()))
        b->setText(caption);
}

void PushButton::SetDefault(bool v)
{
    default_ = v;
    // A BevelButton's widget is a QToolButton, so for it this flag is only stored.
    if (auto* b = qobject_cast<QPushButton*>(Widget()))
        b->setDefault(v);
}

void PushButton::Push()
{
    Raise(QStringLiteral("Action"));
}

QWidget* BevelButton::CreateWidget(QWidget* content)
{
    auto* button = new QToolButton(content);
    // The caption comes from the PushButton field, so a caption set before creation shows here.
    button->setText(Caption());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(button, &QToolButton::clicked, [this] { Push(); });
    return button;
}

// ---- Label

QWidget* Label::CreateWidget(QWidget* content)
{
    auto* label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    // Carriage returns become line feeds, so lines separated by \r show as separate lines; text_
    // itself keeps the \r.
    label->setText(QString(text_).replace(QChar('\r'), QChar('\n')));
    label->setWordWrap(multiline_);
    ApplyOpaque(label);
    return label;
}

void Label::SetOpaque(bool v)
{
    opaque_ = v;
    if (QWidget* label = Widget())
        ApplyOpaque(label);
}

void Label::ApplyOpaque(QWidget* label)
{
    QPalette palette = label->palette();
    // The ground colour is always white; autoFillBackground decides whether it is painted at all,
    // so a label that is not opaque shows its parent through.
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    label->setPalette(palette);
    label->setAutoFillBackground(opaque_);
}

void Label::SetText(const QString& text)
{
    text_ = text;
    if (auto* l = qobject_cast<QLabel*>(Widget()))
        l->setText(QString(text).replace(QChar('\r'), QChar('\n')));
}

void Label::SetTextAlign(int align)
{
    align_ = align;
    ApplyAlignment();
}

void Label::SetMultiline(bool v)
{
    multiline_ = v;
    if (auto* l = qobject_cast<QLabel*>(Widget()))
        l->setWordWrap(v);
    ApplyAlignment();
}

void Label::ApplyAlignment()
{
    auto* l = qobject_cast<QLabel*>(Widget());
    if (!l)
        return;
    Qt::Alignment h = Qt::AlignLeft;
    // kAlignDefault and kAlignLeft both fall through to left. Example: align 2 on a single-line
    // label gives AlignHCenter with AlignVCenter.
    if (align_ == kAlignCenter)
        h = Qt::AlignHCenter;
    else if (align_ == kAlignRight)
        h = Qt::AlignRight;
    l->setAlignment(h | (multiline_ ? Qt::AlignTop : Qt::AlignVCenter));
}

// ---- GroupBox

QWidget* GroupBox::CreateWidget(QWidget* content)
{
    return new QGroupBox(caption_, content);
}

void GroupBox::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (auto* g = qobject_cast<QGroupBox*>(Widget()))
        g->setTitle(caption);
}

// ---- CheckBox

QWidget* CheckBox::CreateWidget(QWidget* content)
{
    auto* box = new QCheckBox(caption_, content);
    box->setChecked(value_);
    // clicked fires only for user action and already carries the new state; SetValue raises Action
    // if the state changed.
    QObject::connect(box, &QCheckBox::clicked, [this](bool checked) { SetValue(checked); });
    return box;
}

void CheckBox::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (auto* b = qobject_cast<QCheckBox*>(Widget()))
        b->setText(caption);
}

void CheckBox::SetValue(bool v)
{
    if (auto* b = qobject_cast<QCheckBox*>(Widget())) {
        // Signals are blocked so that setting the widget from code does not re-enter through its
        // toggle signals.
        QSignalBlocker block(b);
        b->setChecked(v);
    }
    // The widget is set before this test, so even an unchanged value brings the check mark back
    // into line; Action runs only on a real change.
    if (v == value_)
        return;
    value_ = v;
    Raise(QStringLiteral("Action"));
}

// ---- RadioButton

QWidget* RadioButton::CreateWidget(QWidget* content)
{
    auto* radio = new QRadioButton(caption_, content);
    // Groups follow the logical container, not Qt's parent.
    radio->setAutoExclusive(false);
    radio->setChecked(value_);
    // With auto-exclusion off, a click on a checked button would uncheck it. ApplyValue puts back
    // value_, and SetValue(true) then turns on only an unchecked button.
    QObject::connect(radio, &QRadioButton::clicked, [this] {
        ApplyValue(); // undo Qt's own toggle; the value decides
        SetValue(true);
    });
    return radio;
}

void RadioButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (auto* b = qobject_cast<QRadioButton*>(Widget()))
        b->setText(caption);
}

void RadioButton::ApplyValue()
{
    if (auto* b = qobject_cast<QRadioButton*>(Widget())) {
        QSignalBlocker block(b);
        b->setChecked(value_);
    }
}

void RadioButton::SetValue(bool v)
{
    // Already on or already off: only the widget is set again and no Action runs, so clicking the
    // checked button changes nothing.
    if (v == value_) {
        ApplyValue();
        return;
    }
    value_ = v;
    ApplyValue();
    // Turning off leaves the other buttons alone and raises nothing.
    if (!v)
        return;
    if (Window* w = ParentWindow()) {
        // Siblings are turned off directly rather than through SetValue, so they raise no Action;
        // only this button's Action runs.
        for (RectControl* sibling : w->Siblings(this))
            if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other != this && other->value_) {
                other->value_ = false;
                other->ApplyValue();
            }
    }
    Raise(QStringLiteral("Action"));
}

// ---- PopupArrow

namespace {
void DrawTriangle(QPainter& p, const QRect& r, int facing, const QColor& color)
{
    QPainterPath path;
    // The path is inset one pixel on each side so the antialiased edges stay inside the widget.
    const QRectF f = QRectF(r).adjusted(1, 1, -1, -1);
    // Any facing other than 0, 1 or 2 draws pointing down.
    switch (facing) {
    case 0: // left
        path.moveTo(f.right(), f.top());
        path.lineTo(f.left(), f.center().y());
        path.lineTo(f.right(), f.bottom());
        break;
    case 1: // right
        path.moveTo(f.left(), f.top());
        path.lineTo(f.right(), f.center().y());
        path.lineTo(f.left(), f.bottom());
        break;
    case 2: // up
        path.moveTo(f.left(), f.bottom());
        path.lineTo(f.center().x(), f.top());
        path.lineTo(f.right(), f.bottom());
        break;
    default: // down
        path.moveTo(f.left(), f.top());
        path.lineTo(f.center().x(), f.bottom());
        path.lineTo(f.right(), f.top());
        break;
    }
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
}
} // namespace

QWidget* PopupArrow::CreateWidget(QWidget* content)
{
    return new PaintedWidget(
        content, [this](QPainter& p, QPaintEvent*) { DrawTriangle(p, Widget()->rect(), facing_, QColor(0, 0, 0)); });
}

void PopupArrow::SetFacing(int facing)
{
    facing_ = facing;
    Refresh();
}

// ---- DisclosureTriangle

QWidget* DisclosureTriangle::CreateWidget(QWidget* content)
{
    auto* w = new PaintedWidget(content, [this](QPainter& p, QPaintEvent*) {
        // Open (value true) points down; closed points right when facing_ is 0, and left
        // otherwise.
        DrawTriangle(p, Widget()->rect(), value_ ? 3 : (facing_ == 0 ? 1 : 0), QColor(60, 60, 60));
    });
    return w;
}

void DisclosureTriangle::SetValue(bool v)
{
    if (v == value_)
        return;
    value_ = v;
    // The triangle is redrawn for the new state before the Action runs.
    Refresh();
    Raise(QStringLiteral("Action"));
}

} // namespace fw
