#include "tests/shell/contrast/screen_contrast.h"

#include "framework/controls.h"
#include "framework/graphics.h"
#include "framework/window.h"

#include <QDir>
#include <QPainter>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace contrast {

double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// One text on the window: where it stands, in what colour and type.
struct Text {
    QString name;
    QRect box; // in the coordinates of the window's content
    QColor colour;
    bool large; // bold of 14 points or more, or 18 points or more
    bool row = false;
};

bool Large(const fw::RectControl& control)
{
    // Sizes are pixels; 14 points are 18.67 pixels.
    const double pixels = control.TextSize() > 0 ? control.TextSize() : fw::kSystemTextSize;
    return pixels >= 24 || (control.Bold() && pixels >= 18.6);
}

QString CaptionOf(const fw::RectControl& control)
{
    if (auto* label = dynamic_cast<const fw::Label*>(&control))
        return label->Text();
    if (auto* box = dynamic_cast<const fw::CheckBox*>(&control))
        return box->Caption();
    if (auto* radio = dynamic_cast<const fw::RadioButton*>(&control))
        return radio->Caption();
    return {};
}

void SetCaptionOf(fw::RectControl& control, const QString& text)
{
    if (auto* label = dynamic_cast<fw::Label*>(&control))
        label->SetText(text);
    else if (auto* box = dynamic_cast<fw::CheckBox*>(&control))
        box->SetCaption(text);
    else if (auto* radio = dynamic_cast<fw::RadioButton*>(&control))
        radio->SetCaption(text);
}

// The colour the list draws its rows' text in: its own, unless its
// CellTextPaint handler sets another.
QColor ListTextColour(fw::Listbox& list)
{
    QImage scratch(4, 4, QImage::Format_RGB32);
    QPainter painter(&scratch);
    fw::Graphics g(painter, scratch.width(), scratch.height());
    g.SetForeColor(list.TextColor());
    fw::EventArgs e;
    e.g = &g;
    e.row = 0;
    e.column = 0;
    list.Raise(QStringLiteral("CellTextPaint"), e);
    return g.ForeColor();
}

// Whether the list fills its rows with a colour of its own (the skin's row
// colours): the picture does not show under such rows, and their colours are
// the skin table's, not the pictures'.
bool FillsItsRows(fw::Listbox& list, int row)
{
    if (!list.HasHandler(QStringLiteral("CellBackgroundPaint")))
        return false;
    const QColor untouched(1, 2, 3);
    QImage scratch(8, 8, QImage::Format_RGB32);
    scratch.fill(untouched);
    {
        QPainter painter(&scratch);
        fw::Graphics g(painter, scratch.width(), scratch.height());
        fw::EventArgs e;
        e.g = &g;
        e.row = row;
        e.column = 0;
        list.Raise(QStringLiteral("CellBackgroundPaint"), e);
    }
    return QColor(scratch.pixel(4, 4)) != untouched;
}

// The window rendered twice: as it is, and with every measured text taken
// away, so that what stands behind each text can be read.
struct Renders {
    QImage withText;
    QImage behindText;
    std::vector<Text> texts;
};

Renders Render(fw::Window& window)
{
    QWidget* content = window.Content();
    Renders r;
    // Captions are emptied, not hidden, for the second render: an opaque
    // label's own ground stays behind its text.
    std::vector<std::pair<fw::RectControl*, QString>> captions;
    std::vector<std::pair<fw::Listbox*, QTreeWidget*>> lists;
    for (int i = 0; i < window.ControlCount(); ++i) {
        auto* control = dynamic_cast<fw::RectControl*>(window.ControlAt(i));
        if (!control || !control->Widget() || !control->Shown() || !control->Widget()->isVisible())
            continue;
        const QRect box(control->Widget()->mapTo(content, QPoint(0, 0)), control->Widget()->size());
        if (auto* list = dynamic_cast<fw::Listbox*>(control)) {
            auto* tree = qobject_cast<QTreeWidget*>(list->Widget());
            if (!tree)
                continue;
            const QColor colour = ListTextColour(*list);
            const QRect shown(tree->viewport()->mapTo(content, QPoint(0, 0)), tree->viewport()->size());
            for (int row = 0; row < list->ListCount(); ++row) {
                if (list->List(row).trimmed().isEmpty() || FillsItsRows(*list, row))
                    continue;
                const QRect rect = tree->visualItemRect(tree->topLevelItem(row))
                                       .translated(tree->viewport()->mapTo(content, QPoint(0, 0)))
                                       .intersected(shown);
                if (!rect.isEmpty())
                    r.texts.push_back({QStringLiteral("%1 row %2").arg(list->Name()).arg(row), rect, colour,
                                       Large(*list), true});
            }
            lists.emplace_back(list, tree);
            continue;
        }
        if (CaptionOf(*control).trimmed().isEmpty())
            continue;
        r.texts.push_back({control->Name(), box, control->TextColor(), Large(*control)});
        captions.emplace_back(control, CaptionOf(*control));
    }
    r.withText = content->grab().toImage().convertToFormat(QImage::Format_RGB32);

    for (auto& [control, caption] : captions)
        SetCaptionOf(*control, QString());
    std::vector<QStringList> kept;
    for (auto& [list, tree] : lists) {
        QStringList texts;
        for (int row = 0; row < list->ListCount(); ++row)
            for (int column = 0; column < list->ColumnCount(); ++column) {
                texts << list->Cell(row, column);
                list->SetCell(row, column, QString());
            }
        kept.push_back(texts);
    }
    r.behindText = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (auto& [control, caption] : captions)
        SetCaptionOf(*control, caption);
    for (size_t i = 0; i < lists.size(); ++i) {
        fw::Listbox* list = lists[i].first;
        int at = 0;
        for (int row = 0; row < list->ListCount(); ++row)
            for (int column = 0; column < list->ColumnCount(); ++column)
                list->SetCell(row, column, kept[i].at(at++));
    }
    return r;
}

// The contrast that nine tenths of the background under the text reach:
// under the text's own pixels (where the two renders differ), a little
// widened, or under its whole box when the text drew nothing.
double ContrastBehind(const Renders& r, const Text& text)
{
    const QRect box = text.box.intersected(r.withText.rect());
    QRect drawn;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (r.withText.pixel(x, y) != r.behindText.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    const QRect area = drawn.isEmpty() ? box : drawn.adjusted(-2, -2, 2, 2).intersected(box);
    std::vector<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ratios.push_back(Contrast(text.colour.rgb(), r.behindText.pixel(x, y)));
    if (ratios.empty())
        return 21;
    const size_t tenth = ratios.size() / 10;
    std::nth_element(ratios.begin(), ratios.begin() + tenth, ratios.end());
    return ratios[tenth];
}

} // namespace

void Findings::Add(const Finding& f)
{
    Finding& nearest = f.row ? nearestRow : nearestCaption;
    if (f.ratio / f.aim < nearest.ratio / nearest.aim)
        nearest = f;
    if (f.ratio < f.aim)
        low.push_back(f);
}

std::string Findings::Report() const
{
    std::string report;
    for (const Finding& f : low)
        report += QStringLiteral("%1: %2 %3:1, under %4:1\n")
                      .arg(f.window, f.text)
                      .arg(f.ratio, 0, 'f', 2)
                      .arg(f.aim, 0, 'f', 1)
                      .toStdString();
    return report;
}

void Measure(const QString& name, fw::Window& window, Findings& findings)
{
    const Renders r = Render(window);
    for (const Text& text : r.texts)
        findings.Add({name, text.name, ContrastBehind(r, text), text.large ? 3.0 : 4.5, text.row});
    if (!qEnvironmentVariableIsEmpty("ZELTMARK_SKIN_SHOTS")) {
        const QString folder = qEnvironmentVariable("ZELTMARK_SKIN_SHOTS");
        QDir().mkpath(folder);
        r.withText.save(QDir(folder).filePath(window.ClassName() + QStringLiteral(" ") + name + ".png"));
    }
}

} // namespace contrast
