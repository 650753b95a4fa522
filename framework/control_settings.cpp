/*
 * Applies a control table row to a freshly made control. ApplyDesign copies the row's settings
 * into an Unused record, then sends timers to ApplyTimer and every other kind to ApplyRectKind.
 * ApplyRectKind sets the bounds and text, then the settings every window control takes, then the
 * kind's own. Each applier reads a setting through Unused::Take, which resets the field to its
 * default as it returns it. Anything still not at its default at the end is a setting the row's
 * kind cannot take, and ApplyDesign throws naming it.
 */
#include "framework/control_settings.h"

#include "framework/control_row.h"
#include "framework/controls.h"
#include "framework/pictures.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <stdexcept>
#include <utility>

namespace fw {
namespace {

// Splits a 0xRRGGBB number into its channels: 0x336699 gives red 0x33, green 0x66 and blue 0x99;
// bits above the low 24 are dropped.
QColor ColourOf(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString Words(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList Split(const char* text, QChar separator)
{
    return Words(text).split(separator);
}

// A single-line field that takes the Tab key as a character instead of
// moving the focus. Its KeyDown still sees the Tab first.
class TabTyping : public QObject {
public:
    // The filter is parented to the edit, so it is destroyed with the widget and needs no deletion
    // of its own.
    TabTyping(Control& control, QLineEdit* edit) : QObject(edit), control_(control), edit_(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on the watched edit are examined; everything else goes on to normal
        // handling.
        if (watched != edit_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab with Shift, Control or any other modifier but the keypad one passes through
        // untouched, so those combinations keep their usual focus behaviour.
        if (key->key() != Qt::Key_Tab || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        EventArgs args;
        args.key = QString(QChar(keys::Tab));
        // The Tab is offered to KeyDown first. A tab character is typed only when Raise answers
        // false (no handler, or the handler did not take the key) and the field is editable.
        if (!control_.Raise(QStringLiteral("KeyDown"), args) && !edit_->isReadOnly())
            edit_->insert(QStringLiteral("\t"));
        // The press is eaten in every case, so Tab never moves the focus out of this field, even
        // when read-only.
        return true;
    }

private:
    Control& control_;
    QLineEdit* edit_;
};

// The settings a kind's code has not taken yet: each piece of code takes what
// its kind can show, and whatever is left over the kind cannot take.
class Unused {
public:
    explicit Unused(const ControlSettings& settings) : s(settings) {}

    // Leaves T{} in the field (false, an empty optional or nullptr), so a taken setting no longer
    // counts in Names.
    template <class T> static T Take(T& field) { return std::exchange(field, T{}); }

    // The settings nobody took, by name.
    QStringList Names() const
    {
        QStringList names;
        auto note = [&](bool set, const char* name) {
            if (set)
                names << QLatin1String(name);
        };
        // clang-format off
#define FW_NOTE(field) note(s.field != decltype(s.field){}, #field);
        // A field counts as left over when it differs from its value-initialised default. For
        // timer that default is TimerMode::Off and for align it is Align::Default, the first
        // enumerators.
        FW_NOTE(hidden) FW_NOTE(disabled) FW_NOTE(bold) FW_NOTE(italic) FW_NOTE(underline) FW_NOTE(size)
        FW_NOTE(face) FW_NOTE(textColour) FW_NOTE(helpTag) FW_NOTE(noFocus) FW_NOTE(noFocusRing) FW_NOTE(align)
        FW_NOTE(multiline) FW_NOTE(readOnly) FW_NOTE(password) FW_NOTE(limit) FW_NOTE(backColour) FW_NOTE(noBorder)
        FW_NOTE(styled) FW_NOTE(tabTyped) FW_NOTE(isDefault) FW_NOTE(cancel) FW_NOTE(checked) FW_NOTE(facing)
        FW_NOTE(rows) FW_NOTE(index) FW_NOTE(columns) FW_NOTE(widths) FW_NOTE(heading) FW_NOTE(headings)
        FW_NOTE(draggableRows) FW_NOTE(maximum) FW_NOTE(value) FW_NOTE(fillColour) FW_NOTE(borderColour)
        FW_NOTE(borderWidth) FW_NOTE(points) FW_NOTE(backdrop) FW_NOTE(autoResize) FW_NOTE(border) FW_NOTE(speaker)
        FW_NOTE(hasStep) FW_NOTE(autoplay) FW_NOTE(looping) FW_NOTE(palindrome) FW_NOTE(playerType)
        FW_NOTE(controller) FW_NOTE(timer) FW_NOTE(period)
        FW_NOTE(reorderableRows) FW_NOTE(opaque) FW_NOTE(singleLine)
#undef FW_NOTE
        return names;
    }
    // clang-format on

    ControlSettings s;
};

template <class T> T& As(Control& control)
{
    // A factory that builds a different class for a kind makes the build fail with
    // std::invalid_argument naming the control.
    auto* typed = dynamic_cast<T*>(&control);
    if (!typed)
        throw std::invalid_argument(
            QStringLiteral("control %1 is not of the kind its row names").arg(control.Name()).toStdString());
    return *typed;
}

// ---- what every control on the window takes

void ApplyRect(RectControl& rect, Unused& u)
{
    // Runs for every kind except timers, before the kind's own code, so these settings never count
    // as left over on a rectangle control.
    ControlSettings& s = u.s;
    if (Unused::Take(s.hidden))
        rect.SetVisible(false);
    if (Unused::Take(s.disabled))
        rect.SetEnabled(false);
    if (Unused::Take(s.bold))
        rect.SetBold(true);
    if (Unused::Take(s.italic))
        rect.SetItalic(true);
    if (Unused::Take(s.underline))
        rect.SetUnderline(true);
    // An optional holding 0 still counts as set, so .size = 0 is applied and means the system
    // size, 13.
    if (auto size = Unused::Take(s.size))
        rect.SetTextSize(*size);
    if (auto face = Unused::Take(s.face))
        rect.SetTextFont(Words(face));
    if (auto colour = Unused::Take(s.textColour))
        rect.SetTextColor(ColourOf(*colour));
    if (auto tag = Unused::Take(s.helpTag))
        rect.SetHelpTag(Words(tag));
    // Take runs before the widget test, so noFocusRing and noFocus are used up, and never
    // reported, even when the control has no widget.
    if (Unused::Take(s.noFocusRing) && rect.Widget())
        rect.Widget()->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (Unused::Take(s.noFocus) && rect.Widget())
        rect.Widget()->setFocusPolicy(Qt::NoFocus);
}

// Label::Alignment and TextEdit::SetAlignment share the numbers.
int AlignNumber(Align align)
{
    // Default falls through to 0; the callers skip Align::Default before calling.
    switch (align) {
    case Align::Left: return 1;
    case Align::Centre: return 2;
    case Align::Right: return 3;
    case Align::Default: break;
    }
    return 0;
}

// ---- per kind

// The caption or text, for the kinds that show one.
void ApplyText(RectControl& rect, const ControlRow& row)
{
    const QString text = Words(row.text);
    // Kinds not listed here (lists, canvases, lines and the rest) ignore row.text without an
    // error.
    switch (row.kind) {
    case ControlKind::PushButton:
    // Bevel buttons are cast to PushButton, so their class must derive from it or As throws.
    case ControlKind::BevelButton: As<PushButton>(rect).SetCaption(text); break;
    case ControlKind::Label: As<Label>(rect).SetText(text); break;
    case ControlKind::TextField:
    case ControlKind::TextArea: As<TextEdit>(rect).SetText(text); break;
    case ControlKind::GroupBox: As<GroupBox>(rect).SetCaption(text); break;
    case ControlKind::CheckBox: As<CheckBox>(rect).SetCaption(text); break;
    case ControlKind::RadioButton: As<RadioButton>(rect).SetCaption(text); break;
    case ControlKind::ComboBox: As<ComboBox>(rect).SetText(text); break;
    default: break;
    }
}

void ApplyPushButton(PushButton& button, Unused& u)
{
    if (Unused::Take(u.s.isDefault))
        button.SetDefault(true);
    if (Unused::Take(u.s.cancel))
        button.SetCancel(true);
}

void ApplyLabel(Label& label, Unused& u)
{
    // The align setting is taken in the if-initialiser, so it is used up even when it stays
    // Default.
    if (const Align align = Unused::Take(u.s.align); align != Align::Default)
        label.SetTextAlign(AlignNumber(align));
    if (Unused::Take(u.s.multiline))
        label.SetMultiline(true);
    if (Unused::Take(u.s.opaque))
        label.SetOpaque(true);
}

void ApplyTextEdit(TextEdit& edit, Unused& u)
{
    ControlSettings& s = u.s;
    if (const Align align = Unused::Take(s.align); align != Align::Default)
        edit.SetAlignment(AlignNumber(align));
    if (Unused::Take(s.readOnly))
        edit.SetReadOnly(true);
    if (auto colour = Unused::Take(s.backColour))
        edit.SetBackColor(ColourOf(*colour));
}

void ApplyTextField(TextField& field, Unused& u)
{
    // The settings text fields and areas share are taken first, then the field-only ones.
    ApplyTextEdit(field, u);
    ControlSettings& s = u.s;
    if (Unused::Take(s.password))
        field.SetPassword(true);
    if (auto limit = Unused::Take(s.limit))
        field.SetLimitText(*limit);
    // When the widget is not a QLineEdit the cast gives nullptr; noBorder and tabTyped are then
    // still taken, so they do nothing and raise no error.
    auto* edit = qobject_cast<QLineEdit*>(field.Widget());
    if (Unused::Take(s.noBorder) && edit)
        edit->setFrame(false);
    if (Unused::Take(s.tabTyped) && edit)
        edit->installEventFilter(new TabTyping(field, edit));
}

void ApplyTextArea(TextArea& area, Unused& u)
{
    ApplyTextEdit(area, u);
    ControlSettings& s = u.s;
    auto* edit = qobject_cast<QTextEdit*>(area.Widget());
    if (Unused::Take(s.noBorder) && edit)
        edit->setFrameShape(QFrame::NoFrame);
    if (Unused::Take(s.styled) && edit)
        edit->setAcceptRichText(true);
    if (Unused::Take(s.singleLine))
        area.SetSingleLine(true);
    // With tabChangesFocus off, QTextEdit itself types the tab instead of moving the focus.
    if (Unused::Take(s.tabTyped) && edit)
        edit->setTabChangesFocus(false);
}

void ApplyListbox(Listbox& list, Unused& u)
{
    ControlSettings& s = u.s;
    if (Unused::Take(s.heading))
        list.SetHasHeading(true);
    if (auto columns = Unused::Take(s.columns))
        list.SetColumnCount(*columns);
    if (auto widths = Unused::Take(s.widths))
        list.SetColumnWidths(Words(widths));
    // "A|B" sets heading 0 to A and heading 1 to B, one call per piece, whatever the column count
    // is.
    if (auto headings = Unused::Take(s.headings)) {
        const QStringList names = Split(headings, QChar('|'));
        for (int c = 0; c < names.size(); ++c)
            list.SetHeading(c, names[c]);
    }
    // Each piece becomes a row in order: "A||B" adds three rows, the middle one empty.
    if (auto rows = Unused::Take(s.rows))
        for (const QString& r : Split(rows, QChar('|')))
            list.AddRow(r);
    // draggableRows is taken up front so it never counts as left over. reorderableRows, alone or
    // with draggableRows, gives SetRowDragging(true); draggableRows alone gives
    // SetRowDragging(false); neither leaves the list as built.
    const bool dragged = Unused::Take(s.draggableRows);
    if (Unused::Take(s.reorderableRows))
        list.SetRowDragging(true);
    else if (dragged)
        list.SetRowDragging(false);
}

void ApplyPopupMenu(PopupMenu& popup, Unused& u)
{
    // Adding rows chooses the first one. An explicit index then overrides it, so rows "A|B|C" with
    // .index = 2 ends with C chosen.
    if (auto rows = Unused::Take(u.s.rows)) {
        const QStringList names = Split(rows, QChar('|'));
        popup.AddRows(names);
        popup.SetListIndex(names.isEmpty() ? -1 : 0);
    }
    // .index = 0 is a set optional and is applied.
    if (auto index = Unused::Take(u.s.index))
        popup.SetListIndex(*index);
}

void ApplyCheckBox(CheckBox& box, Unused& u)
{
    if (Unused::Take(u.s.checked))
        box.SetValue(true);
}

void ApplyRadioButton(RadioButton& radio, Unused& u)
{
    if (Unused::Take(u.s.checked))
        radio.SetValue(true);
}

void ApplyCanvas(Canvas& canvas, Unused& u)
{
    // A missing picture leaves the canvas plain.
    if (auto name = Unused::Take(u.s.backdrop))
        if (PicturePtr picture = ResourcePicture(Words(name)))
            canvas.SetBackdrop(picture->Image());
}

void ApplyRectangle(Rectangle& rectangle, Unused& u)
{
    ControlSettings& s = u.s;
    if (auto colour = Unused::Take(s.fillColour))
        rectangle.SetFillColor(ColourOf(*colour));
    if (auto colour = Unused::Take(s.borderColour))
        rectangle.SetBorderColor(ColourOf(*colour));
    // A border width of 0 is a set optional and is applied.
    if (auto width = Unused::Take(s.borderWidth))
        rectangle.SetBorderWidth(*width);
}

void ApplyLine(Line& line, Unused& u)
{
    ControlSettings& s = u.s;
    if (auto colour = Unused::Take(s.borderColour))
        line.SetBorderColor(ColourOf(*colour));
    if (auto width = Unused::Take(s.borderWidth))
        line.SetBorderWidth(*width);
    // Explicit points run after ApplyRectKind set the ends from the row's bounds, so they replace
    // them.
    if (auto p = Unused::Take(s.points))
        line.SetPoints(p->x1, p->y1, p->x2, p->y2);
}

void ApplyProgressBar(ProgressBar& bar, Unused& u)
{
    if (auto maximum = Unused::Take(u.s.maximum))
        bar.SetMaximum(*maximum);
    if (auto value = Unused::Take(u.s.value))
        bar.SetValue(*value);
}

void ApplyMoviePlayer(MoviePlayer& player, Unused& u)
{
    ControlSettings& s = u.s;
    // A movie flag is copied only when the row sets it, true or false; otherwise the player keeps
    // its own value.
    auto flag = [](std::optional<bool>& setting, bool& target) {
        if (auto v = Unused::Take(setting))
            target = *v;
    };
    flag(s.autoResize, player.AutoResize);
    flag(s.border, player.Border);
    flag(s.speaker, player.Speaker);
    flag(s.hasStep, player.HasStep);
    flag(s.autoplay, player.AutoPlay);
    flag(s.looping, player.Looping);
    flag(s.palindrome, player.Palindrome);
    if (auto type = Unused::Take(s.playerType))
        player.PlayerType = *type;
    if (auto controller = Unused::Take(s.controller))
        player.Controller = *controller;
}

void ApplyTimer(Timer& timer, Unused& u)
{
    // The timer mode is always used up and always applied; a row that leaves it unset gets
    // SetMode(kOff).
    switch (Unused::Take(u.s.timer)) {
    case TimerMode::Off: timer.SetMode(Timer::kOff); break;
    case TimerMode::Once: timer.SetMode(Timer::kSingle); break;
    case TimerMode::Repeating: timer.SetMode(Timer::kMultiple); break;
    }
    if (auto period = Unused::Take(u.s.period))
        timer.SetPeriod(*period);
}

void ApplyRectKind(RectControl& rect, const ControlRow& row, Unused& u)
{
    // A line's bounds are its two ends: left 10, top 20, width 30 and height -5 give (10,20) to
    // (40,15). Other kinds take the rectangle as it is.
    if (row.kind == ControlKind::Line)
        As<Line>(rect).SetPoints(row.left, row.top, row.left + row.width, row.top + row.height);
    else
        rect.SetBounds(row.left, row.top, row.width, row.height);
    ApplyText(rect, row);
    ApplyRect(rect, u);

    switch (row.kind) {
    case ControlKind::PushButton:
    case ControlKind::BevelButton: ApplyPushButton(As<PushButton>(rect), u); break;
    case ControlKind::Label: ApplyLabel(As<Label>(rect), u); break;
    case ControlKind::TextField: ApplyTextField(As<TextField>(rect), u); break;
    case ControlKind::TextArea: ApplyTextArea(As<TextArea>(rect), u); break;
    case ControlKind::Listbox: ApplyListbox(As<Listbox>(rect), u); break;
    case ControlKind::PopupMenu: ApplyPopupMenu(As<PopupMenu>(rect), u); break;
    // A combo box goes through the pop-up menu code, so ComboBox must derive from PopupMenu for
    // this to build.
    case ControlKind::ComboBox: ApplyPopupMenu(As<ComboBox>(rect), u); break;
    case ControlKind::CheckBox: ApplyCheckBox(As<CheckBox>(rect), u); break;
    case ControlKind::RadioButton: ApplyRadioButton(As<RadioButton>(rect), u); break;
    case ControlKind::GroupBox: break;
    case ControlKind::Canvas: ApplyCanvas(As<Canvas>(rect), u); break;
    case ControlKind::Rectangle: ApplyRectangle(As<Rectangle>(rect), u); break;
    case ControlKind::Line: ApplyLine(As<Line>(rect), u); break;
    case ControlKind::ProgressBar: ApplyProgressBar(As<ProgressBar>(rect), u); break;
    case ControlKind::PopupArrow:
        if (auto facing = Unused::Take(u.s.facing))
            As<PopupArrow>(rect).SetFacing(*facing);
        break;
    case ControlKind::DisclosureTriangle: {
        auto& triangle = As<DisclosureTriangle>(rect);
        if (auto facing = Unused::Take(u.s.facing))
            triangle.SetFacing(*facing);
        if (Unused::Take(u.s.checked))
            triangle.SetValue(true);
        break;
    }
    case ControlKind::MoviePlayer: ApplyMoviePlayer(As<MoviePlayer>(rect), u); break;
    // These kinds take nothing beyond the shared settings. A kind-specific setting on them stays
    // left over and makes ApplyDesign throw. Timers never get here, since ApplyDesign sends them
    // to ApplyTimer.
    case ControlKind::ImageWell:
    case ControlKind::ProgressWheel:
    case ControlKind::Timer: break;
    }
}

} // namespace

void ApplyDesign(Control& control, const ControlRow& row)
{
    // Unused works on a copy, so the row's own settings are not changed by the Take calls.
    Unused unused(row.settings);
    // A timer gets only ApplyTimer, so any shared setting such as .bold on a timer row is left
    // over and reported.
    if (row.kind == ControlKind::Timer)
        ApplyTimer(As<Timer>(control), unused);
    else
        ApplyRectKind(As<RectControl>(control), row, unused);
    // For example, a Label row with .password = true leaves password set, and building it throws
    // naming the control and "password".
    if (const QStringList left = unused.Names(); !left.isEmpty())
        throw std::invalid_argument(QStringLiteral("control %1: setting \"%2\" does not apply")
                                        .arg(control.Name(), left.join(QStringLiteral(", ")))
                                        .toStdString());
}

} // namespace fw
