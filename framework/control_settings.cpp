#include "framework/control_settings.h"

#include "framework/controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <stdexcept>

namespace fw {
namespace {

[[noreturn]] void Reject(const Control& control, const QString& entry)
{
    throw std::invalid_argument(
        QStringLiteral("control %1: setting \"%2\" does not apply").arg(control.Name(), entry).toStdString());
}

int Number(const Control& control, const QString& entry, const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok)
        Reject(control, entry);
    return n;
}

QColor ColourOf(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A single-line field that takes the Tab key as a character instead of
// moving the focus. Its KeyDown still sees the Tab first.
class TabTyping : public QObject {
public:
    TabTyping(Control& control, QLineEdit* edit) : QObject(edit), control_(control), edit_(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        EventArgs args;
        args.key = QString(QChar(keys::Tab));
        if (!control_.Raise(QStringLiteral("KeyDown"), args) && !edit_->isReadOnly())
            edit_->insert(QStringLiteral("\t"));
        return true;
    }

private:
    Control& control_;
    QLineEdit* edit_;
};

// "<name> on" / "<name> off" of a movie player's design flags.
bool ApplyMovieFlag(MoviePlayer& player, const QString& word)
{
    const bool on = word.endsWith(QLatin1String(" on"));
    if (!on && !word.endsWith(QLatin1String(" off")))
        return false;
    const QString flag = word.left(word.lastIndexOf(QChar(' ')));
    bool* target = flag == QLatin1String("auto resize") ? &player.AutoResize
        : flag == QLatin1String("border")              ? &player.Border
        : flag == QLatin1String("speaker")             ? &player.Speaker
        : flag == QLatin1String("has step")            ? &player.HasStep
        : flag == QLatin1String("autoplay")            ? &player.AutoPlay
        : flag == QLatin1String("looping")             ? &player.Looping
        : flag == QLatin1String("palindrome")          ? &player.Palindrome
                                                       : nullptr;
    if (!target)
        return false;
    *target = on;
    return true;
}

void ApplyOne(Control& control, const QString& entry)
{
    const int space = static_cast<int>(entry.indexOf(QChar(' ')));
    const QString word = entry.toLower();
    auto* rect = dynamic_cast<RectControl*>(&control);
    auto* label = dynamic_cast<Label*>(&control);
    auto* textEdit = dynamic_cast<TextEdit*>(&control);
    auto* button = dynamic_cast<PushButton*>(&control);

    auto valueAfter = [&](const QString& key) -> QString {
        return entry.mid(key.size()).trimmed();
    };
    auto starts = [&](const char* key) { return word.startsWith(QLatin1String(key)); };
    (void)space;

    if (!rect) {
        if (auto* timer = dynamic_cast<Timer*>(&control); timer && starts("period")) {
            timer->SetPeriod(Number(control, entry, valueAfter(QStringLiteral("period"))));
            return;
        }
        Reject(control, entry);
    }

    if (word == QLatin1String("bold")) { rect->SetBold(true); return; }
    if (word == QLatin1String("italic")) { rect->SetItalic(true); return; }
    if (word == QLatin1String("underline")) { rect->SetUnderline(true); return; }
    if (word == QLatin1String("centred") || word == QLatin1String("centered")
        || word == QLatin1String("right-aligned") || word == QLatin1String("left-aligned")) {
        const int align = word.startsWith(QLatin1String("right")) ? 3 : word.startsWith(QLatin1String("left")) ? 1 : 2;
        if (label) label->SetTextAlign(align);
        else if (textEdit) textEdit->SetAlignment(align);
        else Reject(control, entry);
        return;
    }
    if (word == QLatin1String("multiline")) {
        if (!label) Reject(control, entry);
        label->SetMultiline(true);
        return;
    }
    if (word == QLatin1String("read-only")) {
        if (!textEdit) Reject(control, entry);
        textEdit->SetReadOnly(true);
        return;
    }
    if (word == QLatin1String("password")) {
        auto* field = dynamic_cast<TextField*>(&control);
        if (!field) Reject(control, entry);
        field->SetPassword(true);
        return;
    }
    if (word == QLatin1String("default")) { if (!button) Reject(control, entry); button->SetDefault(true); return; }
    if (word == QLatin1String("cancel")) { if (!button) Reject(control, entry); button->SetCancel(true); return; }
    if (word == QLatin1String("checked")) {
        if (auto* c = dynamic_cast<CheckBox*>(&control)) { c->SetValue(true); return; }
        if (auto* r = dynamic_cast<RadioButton*>(&control)) { r->SetValue(true); return; }
        if (auto* d = dynamic_cast<DisclosureTriangle*>(&control)) { d->SetValue(true); return; }
        Reject(control, entry);
    }
    if (word == QLatin1String("heading")) {
        auto* list = dynamic_cast<Listbox*>(&control);
        if (!list) Reject(control, entry);
        list->SetHasHeading(true);
        return;
    }
    if (starts("size ")) { rect->SetTextSize(Number(control, entry, valueAfter(QStringLiteral("size")))); return; }
    if (starts("face ")) { rect->SetTextFont(valueAfter(QStringLiteral("face"))); return; }
    if (starts("help tag ")) { rect->SetHelpTag(valueAfter(QStringLiteral("help tag"))); return; }
    if (starts("text colour ")) { rect->SetTextColor(ColourOf(Number(control, entry, valueAfter(QStringLiteral("text colour"))))); return; }
    if (starts("back colour ")) {
        if (!textEdit) Reject(control, entry);
        textEdit->SetBackColor(ColourOf(Number(control, entry, valueAfter(QStringLiteral("back colour")))));
        return;
    }
    if (starts("limit ")) {
        auto* field = dynamic_cast<TextField*>(&control);
        if (!field) Reject(control, entry);
        field->SetLimitText(Number(control, entry, valueAfter(QStringLiteral("limit"))));
        return;
    }
    if (starts("maximum ")) {
        auto* bar = dynamic_cast<ProgressBar*>(&control);
        if (!bar) Reject(control, entry);
        bar->SetMaximum(Number(control, entry, valueAfter(QStringLiteral("maximum"))));
        return;
    }
    if (starts("value ")) {
        auto* bar = dynamic_cast<ProgressBar*>(&control);
        if (!bar) Reject(control, entry);
        bar->SetValue(Number(control, entry, valueAfter(QStringLiteral("value"))));
        return;
    }
    if (starts("facing ")) {
        const int facing = Number(control, entry, valueAfter(QStringLiteral("facing")));
        if (auto* a = dynamic_cast<PopupArrow*>(&control)) { a->SetFacing(facing); return; }
        if (auto* d = dynamic_cast<DisclosureTriangle*>(&control)) { d->SetFacing(facing); return; }
        Reject(control, entry);
    }
    if (starts("fill colour ") || starts("border colour ") || starts("border width ")) {
        const QString key = word.startsWith(QLatin1String("fill")) ? QStringLiteral("fill colour")
            : word.startsWith(QLatin1String("border colour")) ? QStringLiteral("border colour") : QStringLiteral("border width");
        const int n = Number(control, entry, valueAfter(key));
        if (auto* r = dynamic_cast<Rectangle*>(&control)) {
            if (key == QLatin1String("fill colour")) r->SetFillColor(ColourOf(n));
            else if (key == QLatin1String("border colour")) r->SetBorderColor(ColourOf(n));
            else r->SetBorderWidth(n);
            return;
        }
        if (auto* l = dynamic_cast<Line*>(&control); l && key != QLatin1String("fill colour")) {
            if (key == QLatin1String("border colour")) l->SetBorderColor(ColourOf(n));
            else l->SetBorderWidth(n);
            return;
        }
        Reject(control, entry);
    }
    if (starts("columns ")) {
        auto* list = dynamic_cast<Listbox*>(&control);
        if (!list) Reject(control, entry);
        list->SetColumnCount(Number(control, entry, valueAfter(QStringLiteral("columns"))));
        return;
    }
    if (starts("widths ")) {
        auto* list = dynamic_cast<Listbox*>(&control);
        if (!list) Reject(control, entry);
        list->SetColumnWidths(valueAfter(QStringLiteral("widths")));
        return;
    }
    if (starts("headings ")) {
        auto* list = dynamic_cast<Listbox*>(&control);
        if (!list) Reject(control, entry);
        const QStringList names = valueAfter(QStringLiteral("headings")).split(QChar('|'));
        for (int c = 0; c < names.size(); ++c)
            list->SetHeading(c, names[c]);
        return;
    }
    if (starts("rows ")) {
        auto* popup = dynamic_cast<PopupMenu*>(&control);
        auto* list = dynamic_cast<Listbox*>(&control);
        const QStringList rows = valueAfter(QStringLiteral("rows")).split(QChar('|'));
        if (popup) {
            popup->AddRows(rows);
            popup->SetListIndex(rows.isEmpty() ? -1 : 0);
            return;
        }
        if (list) {
            for (const QString& r : rows)
                list->AddRow(r);
            return;
        }
        Reject(control, entry);
    }
    if (starts("index ")) {
        auto* popup = dynamic_cast<PopupMenu*>(&control);
        if (!popup) Reject(control, entry);
        popup->SetListIndex(Number(control, entry, valueAfter(QStringLiteral("index"))));
        return;
    }
    if (starts("points ")) {
        auto* line = dynamic_cast<Line*>(&control);
        const QStringList p = valueAfter(QStringLiteral("points")).split(QChar(','));
        if (!line || p.size() != 4) Reject(control, entry);
        line->SetPoints(Number(control, entry, p[0]), Number(control, entry, p[1]),
                        Number(control, entry, p[2]), Number(control, entry, p[3]));
        return;
    }
    if (word == QLatin1String("no focus ring")) {
        if (rect->Widget()) rect->Widget()->setAttribute(Qt::WA_MacShowFocusRect, false);
        return;
    }
    if (word == QLatin1String("no border")) {
        if (auto* field = qobject_cast<QLineEdit*>(rect->Widget())) { field->setFrame(false); return; }
        if (auto* area = qobject_cast<QTextEdit*>(rect->Widget())) { area->setFrameShape(QFrame::NoFrame); return; }
        Reject(control, entry);
    }
    if (word == QLatin1String("no focus ring")) {
        if (!textEdit) Reject(control, entry);
        if (rect->Widget()) rect->Widget()->setAttribute(Qt::WA_MacShowFocusRect, false);
        return;
    }
    if (word == QLatin1String("styled")) {
        auto* area = qobject_cast<QTextEdit*>(rect->Widget());
        if (!dynamic_cast<TextArea*>(&control) || !area) Reject(control, entry);
        area->setAcceptRichText(true);
        return;
    }
    if (word == QLatin1String("tab typed")) {
        if (auto* area = qobject_cast<QTextEdit*>(rect->Widget()); area && textEdit) {
            area->setTabChangesFocus(false);
            return;
        }
        auto* field = qobject_cast<QLineEdit*>(rect->Widget());
        if (!field || !textEdit) Reject(control, entry);
        field->installEventFilter(new TabTyping(control, field));
        return;
    }
    if (word == QLatin1String("draggable rows")) {
        auto* view = qobject_cast<QAbstractItemView*>(rect->Widget());
        if (!dynamic_cast<Listbox*>(&control) || !view) Reject(control, entry);
        // Rows are dragged out as copies: the list itself never loses a row by it.
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setDefaultDropAction(Qt::CopyAction);
        return;
    }
    if (auto* player = dynamic_cast<MoviePlayer*>(&control)) {
        if (ApplyMovieFlag(*player, word)) return;
        if (starts("player type ")) { player->PlayerType = Number(control, entry, valueAfter(QStringLiteral("player type"))); return; }
        if (starts("controller ")) { player->Controller = Number(control, entry, valueAfter(QStringLiteral("controller"))); return; }
    }
    if (word == QLatin1String("no focus")) {
        if (rect->Widget()) rect->Widget()->setFocusPolicy(Qt::NoFocus);
        return;
    }
    Reject(control, entry);
}

} // namespace

void ApplyControlSettings(Control& control, const QString& settings)
{
    for (const QString& raw : settings.split(QChar(';'), Qt::SkipEmptyParts)) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty() || entry == QLatin1String("-") || entry == QStringLiteral("–"))
            continue;
        ApplyOne(control, entry);
    }
}

void ApplyInitially(Control& control, const QString& initially)
{
    const QString text = initially.toLower();
    if (auto* timer = dynamic_cast<Timer*>(&control)) {
        if (text.contains(QLatin1String("repeating")))
            timer->SetMode(Timer::kMultiple);
        else if (text.contains(QLatin1String("once")))
            timer->SetMode(Timer::kSingle);
        else
            timer->SetMode(Timer::kOff);
        return;
    }
    auto* rect = dynamic_cast<RectControl*>(&control);
    if (!rect)
        return;
    rect->SetVisible(!text.contains(QLatin1String("hidden")));
    if (text.contains(QLatin1String("disabled")))
        rect->SetEnabled(false);
}

} // namespace fw
