/*
 * Measures how far each text a window shows stands out from what is drawn behind it. Render lists
 * the shown, enabled texts and list rows as Text entries and grabs the content once. It then has
 * TakenAway blank every text, grabs the content again and puts all of it back. Measured compares
 * the two images pixel by pixel inside each text's box, and ChosenRowsApart compares a list's
 * chosen row with its other rows. Measure passes each Finding to Findings::Add, which keeps those
 * under their aim for Report and the nearest to their aim.
 */
#include "tests/shell/contrast/screen_contrast.h"

#include "appearance/skin_table.h"
#include "framework/controls.h"
#include "framework/readable_ink.h"
#include "framework/window.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QSet>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace contrast {

namespace {

// One text on the window: where it stands and in what type.
struct Text {
    QString name;
    const QWidget* owner; // the control's widget
    QRect box; // in the coordinates of the window's content
    bool large; // bold of 14 points or more, or 18 points or more
    // Set for list rows; Measured copies it into the Finding, so Add weighs the finding against
    // nearestRow instead of nearestText.
    bool row = false;
    bool chosen = false; // the list's chosen row
};

// At 4/3 pixels a point, 18 points are 24 pixels. The bold limit sits just under 18.67, so a size
// stored as 18.66 still counts as large. A size of 0 or less means the control uses the system
// size.
bool Large(const fw::RectControl& control)
{
    // Sizes are pixels; 14 points are 18.67 pixels.
    const double pixels = control.TextSize() > 0 ? control.TextSize() : fw::kSystemTextSize;
    return pixels >= 24 || (control.Bold() && pixels >= 18.6);
}

// The casts are tried in turn, and pop-ups are recognised by their Qt widget. Any other control
// yields an empty string, which Render treats as no text, so such a control is neither measured
// nor blanked.
QString TextOf(const fw::RectControl& control)
{
    if (auto* label = dynamic_cast<const fw::Label*>(&control))
        return label->Text();
    if (auto* box = dynamic_cast<const fw::CheckBox*>(&control))
        return box->Caption();
    if (auto* radio = dynamic_cast<const fw::RadioButton*>(&control))
        return radio->Caption();
    if (auto* button = dynamic_cast<const fw::PushButton*>(&control))
        return button->Caption();
    if (auto* group = dynamic_cast<const fw::GroupBox*>(&control))
        return group->Caption();
    if (auto* edit = dynamic_cast<const fw::TextEdit*>(&control))
        return edit->Text();
    if (auto* popup = qobject_cast<const QComboBox*>(control.Widget()))
        return popup->currentText();
    return {};
}

// Gives the widget's whole rectangle in content coordinates, with its size unchanged.
// QWidget::mapTo needs content to be an ancestor of widget.
QRect BoxOf(const QWidget* widget, const QWidget* content)
{
    return QRect(widget->mapTo(content, QPoint(0, 0)), widget->size());
}

// Takes every text away for the second render, and puts it back as it was.
class TakenAway {
public:
    // Restores the window even when Render is left early. PutBack empties its lists, so running it
    // again here after Render's own call changes nothing.
    ~TakenAway() { PutBack(); }

    // Text drawn in the palette's colours turns transparent.
    void Palette(QWidget* widget)
    {
        // The whole palette is saved before any change, so PutBack restores it exactly.
        palettes_.emplace_back(widget, widget->palette());
        QPalette blank = widget->palette();
        // All three colour groups are blanked, so the text stays hidden whether the window is
        // active or not. Background roles are left as they are, so the ground still renders.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                    QPalette::HighlightedText, QPalette::BrightText, QPalette::PlaceholderText})
                blank.setColor(group, role, Qt::transparent);
        widget->setPalette(blank);
    }

    // A text area's own character colours turn transparent too; nothing
    // the area tells its owner about changes.
    void Area(QTextEdit* edit)
    {
        Palette(edit);
        QTextDocument* doc = edit->document();
        // mergeCharFormat below marks the document modified, so the flag is saved here and PutBack
        // sets it back.
        Formats kept{doc, {}, doc->isModified()};
        // Each fragment's position, length and format are kept, so every run can get back its own
        // colour and style.
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                kept.fragments.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
        // Blocks the edit's and the document's signals while the formats change, so owners see no
        // textChanged or contents change.
        const QSignalBlocker quietEdit(edit), quietDoc(doc);
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        QTextCharFormat blank;
        blank.setForeground(Qt::transparent);
        // A merge only sets the foreground colour; fonts and other attributes of each run stay as
        // they were.
        all.mergeCharFormat(blank);
        areas_.push_back(std::move(kept));
    }

    void Cells(fw::Listbox& list)
    {
        // A sorted list would move its rows as their texts go.
        auto* tree = static_cast<QTreeWidget*>(list.Widget());
        const bool sorted = tree->isSortingEnabled();
        tree->setSortingEnabled(false);
        QStringList texts;
        // Texts are stored row by row, column by column. PutBack reads them back in the same
        // order, so the row and column counts must not change in between.
        for (int row = 0; row < list.ListCount(); ++row)
            for (int column = 0; column < list.ColumnCount(); ++column) {
                texts << list.Cell(row, column);
                list.SetCell(row, column, QString());
            }
        QStringList headings;
        if (list.HasHeading())
            for (int column = 0; column < list.ColumnCount(); ++column) {
                headings << list.Heading(column);
                list.SetHeading(column, QString());
            }
        // The sorting flag is kept so PutBack can turn sorting on again only after the texts are
        // back.
        lists_.push_back({&list, texts, headings, sorted});
    }

    // Palettes, then text areas, then lists are restored. Every vector is cleared, so each saved
    // state is applied once.
    void PutBack()
    {
        for (auto& [widget, palette] : palettes_)
            widget->setPalette(palette);
        palettes_.clear();
        for (Formats& area : areas_) {
            const QSignalBlocker quiet(area.doc);
            for (const Fragment& f : area.fragments) {
                QTextCursor c(area.doc);
                // Selects exactly the fragment's characters before setting their format.
                c.setPosition(f.position);
                c.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
                // setCharFormat replaces the format instead of merging it, so the transparent
                // foreground is removed along with it.
                c.setCharFormat(f.format);
            }
            area.doc->setModified(area.modified);
        }
        areas_.clear();
        for (const Cells_& kept : lists_) {
            int at = 0;
            for (int row = 0; row < kept.list->ListCount(); ++row)
                for (int column = 0; column < kept.list->ColumnCount(); ++column)
                    kept.list->SetCell(row, column, kept.texts.at(at++));
            // headings is empty for a list without a heading, so no heading is set then.
            for (int column = 0; column < kept.headings.size(); ++column)
                kept.list->SetHeading(column, kept.headings.at(column));
            static_cast<QTreeWidget*>(kept.list->Widget())->setSortingEnabled(kept.sorted);
        }
        lists_.clear();
    }

private:
    struct Fragment {
        int position, length;
        QTextCharFormat format;
    };
    struct Formats {
        QTextDocument* doc;
        std::vector<Fragment> fragments;
        bool modified;
    };
    struct Cells_ {
        fw::Listbox* list;
        QStringList texts, headings;
        bool sorted;
    };
    std::vector<std::pair<QWidget*, QPalette>> palettes_;
    std::vector<Formats> areas_;
    std::vector<Cells_> lists_;
};

// The window rendered as it is, and with every measured text taken away.
struct Renders {
    // Both images are in RGB32, so pixels of the two renders compare directly.
    QImage withText;
    QImage behindText;
    std::vector<Text> texts;
    // Which control's widget shows each pixel: a text's box may hold other
    // controls (a check box on a label), or lie under a panel.
    std::function<const QWidget*(QPoint)> ownerAt;
};

void ListTexts(fw::Listbox& list, QTreeWidget* tree, const QWidget* content, std::vector<Text>& texts)
{
    // Only the part of the tree inside its viewport counts; rows scrolled under the header or past
    // the edges are clipped to it.
    const QRect shown = BoxOf(tree->viewport(), content);
    for (int row = 0; row < list.ListCount(); ++row) {
        // A row whose cells are all blank is skipped, since it draws no text.
        bool blank = true;
        for (int column = 0; column < list.ColumnCount(); ++column)
            blank = blank && list.Cell(row, column).trimmed().isEmpty();
        if (blank)
            continue;
        // visualItemRect is in viewport coordinates, so it is moved by the viewport's offset
        // within the content. Row numbers are matched to the tree's top-level items.
        const QRect whole = tree->visualItemRect(tree->topLevelItem(row))
                                .translated(tree->viewport()->mapTo(content, QPoint(0, 0)));
        const QRect rect = whole.intersected(shown);
        // A row the list's edge cuts to a sliver shows no text to read.
        if (rect.height() * 2 >= whole.height())
            texts.push_back({QStringLiteral("%1 row %2%3")
                                 .arg(list.Name())
                                 .arg(row)
                                 .arg(row == list.ListIndex() ? QStringLiteral(" (chosen)") : QString()),
                             tree, rect, Large(list), true, row == list.ListIndex()});
    }
    // The headings are measured as one box, as normal-size text that is not a row.
    if (list.HasHeading() && tree->header()->isVisible())
        texts.push_back({list.Name() + QStringLiteral(" headings"), tree, BoxOf(tree->header(), content), false});
}

Renders Render(fw::Window& window)
{
    QWidget* content = window.Content();
    Renders r;
    TakenAway away;
    // Blanking is deferred so that the first grab sees every text. The lambdas hold away by
    // reference, and away lives until Render returns.
    std::vector<std::function<void()>> takeAway;
    for (int i = 0; i < window.ControlCount(); ++i) {
        auto* control = dynamic_cast<fw::RectControl*>(window.ControlAt(i));
        // Skips anything that is not a RectControl, has no widget, or is hidden or disabled, and
        // every canvas.
        if (!control || !control->Widget() || !control->Shown() || !control->Widget()->isVisible() ||
            !control->Widget()->isEnabled() || dynamic_cast<fw::Canvas*>(control))
            continue;
        QWidget* widget = control->Widget();
        if (auto* list = dynamic_cast<fw::Listbox*>(control)) {
            if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                ListTexts(*list, tree, content, r.texts);
                takeAway.push_back([&away, list] { away.Cells(*list); });
            }
            // A list is always blanked through its cells, even when none of its rows was measured.
            continue;
        }
        if (TextOf(*control).trimmed().isEmpty())
            continue;
        if (auto* area = qobject_cast<QTextEdit*>(widget)) {
            // For a text area only the viewport is measured, without its frame or scroll bars.
            r.texts.push_back({control->Name(), area, BoxOf(area->viewport(), content), Large(*control)});
            takeAway.push_back([&away, area] { away.Area(area); });
        } else {
            r.texts.push_back({control->Name(), widget, BoxOf(widget, content), Large(*control)});
            takeAway.push_back([&away, widget] { away.Palette(widget); });
        }
    }
    QSet<const QWidget*> owners;
    for (const Text& text : r.texts)
        owners.insert(text.owner);
    // Walks up from the deepest child at the point to the first widget that owns a measured text.
    // Example: a pixel over a list's viewport resolves to the tree. Points over the content
    // itself, or over widgets that own no text, give null.
    r.ownerAt = [content, owners](QPoint at) -> const QWidget* {
        for (const QWidget* w = content->childAt(at); w && w != content; w = w->parentWidget())
            if (owners.contains(w))
                return w;
        return nullptr;
    };
    r.withText = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& take : takeAway)
        take();
    r.behindText = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Restores the window before the measuring starts; the destructor then finds nothing left to
    // restore.
    away.PutBack();
    return r;
}

// The ink is the drawn pixel that stands out most from the ground right
// under it: a glyph's solid core, where the smoothing of its edges leaves the
// ink itself. The ratio is the one nine tenths of the ground around the drawn
// pixels reach with that ink. A text that draws no pixel of its own cannot be
// read at all.
Finding Measured(const Renders& r, const Text& text)
{
    // Clipping keeps pixel() inside both images, which have the same size.
    const QRect box = text.box.intersected(r.withText.rect());
    QRect where;
    QRgb ink = 0;
    double strongest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb drawn = r.withText.pixel(x, y), under = r.behindText.pixel(x, y);
            // Only pixels that changed when the text went, and that belong to this text's widget,
            // count as drawn. A check box that overlaps a label therefore does not count toward
            // the label.
            if (drawn == under || r.ownerAt(QPoint(x, y)) != text.owner)
                continue;
            where |= QRect(x, y, 1, 1);
            const double stands = fw::ContrastRatio(QColor(drawn), QColor(under));
            if (stands > strongest) {
                strongest = stands;
                ink = drawn;
            }
        }
    // The ratio starts at 1:1, the lowest possible, so a text that draws nothing reports as
    // unreadable. The aim is 3:1 for large text and 4.5:1 otherwise.
    Finding f{QString(), text.name, 1.0, text.large ? 3.0 : 4.5, {}, {}, text.row};
    if (where.isEmpty())
        return f;
    // The ground is sampled in the drawn pixels' bounding box, grown by 2 pixels on each side and
    // clipped to the text's box. Every pixel there counts, whatever its owner.
    const QRect area = where.adjusted(-2, -2, 2, 2).intersected(box);
    std::vector<std::pair<double, QRgb>> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb ground = r.behindText.pixel(x, y);
            ratios.push_back({fw::ContrastRatio(QColor(ink), QColor(ground)), ground});
        }
    // Takes the pair at index size/10 after a partial sort by ratio, so nine tenths of the ground
    // reach at least that ratio. Example: a 14 by 24 area holds 336 pixels, so index 33, the 34th
    // lowest ratio, decides.
    const size_t tenth = ratios.size() / 10;
    std::nth_element(ratios.begin(), ratios.begin() + tenth, ratios.end());
    f.ratio = ratios[tenth].first;
    f.ink = QColor(ink);
    f.ground = QColor(ratios[tenth].second);
    return f;
}

// The ground a row shows with its text taken away: its middle pixel by
// lightness, of the pixels the list itself shows.
QRgb RowGround(const Renders& r, const Text& row)
{
    // Only pixels that ownerAt gives to the list count, so a panel that covers part of the row
    // does not change its ground.
    const QRect box = row.box.intersected(r.behindText.rect());
    std::vector<std::pair<double, QRgb>> pixels;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (r.ownerAt(QPoint(x, y)) == row.owner) {
                const QRgb ground = r.behindText.pixel(x, y);
                pixels.push_back({fw::RelativeLuminance(QColor(ground)), ground});
            }
    // When no pixel belongs to the list, the result is 0.
    if (pixels.empty())
        return 0;
    // Partially sorts by relative luminance and takes the middle element. With an even count it is
    // the upper of the two middles; for example, with 8 pixels it is index 4.
    std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end());
    return pixels[pixels.size() / 2].second;
}

// How far the chosen row's ground stands from that of the other row of its
// list nearest to it: the user must see which row is chosen.
std::vector<Finding> ChosenRowsApart(const Renders& r)
{
    std::vector<Finding> found;
    for (const Text& chosen : r.texts) {
        if (!chosen.chosen)
            continue;
        const QColor ground(RowGround(r, chosen));
        // The Finding's ink holds the chosen row's ground. The ratio starts at 99, so any other
        // row lowers it, and ground stays invalid until another row is found.
        Finding f{QString(), chosen.name + QStringLiteral(" against the other rows"), 99, appearance::kChosenRowApart, ground, {},
                  true};
        f.grounds = true;
        for (const Text& other : r.texts)
            if (other.row && !other.chosen && other.owner == chosen.owner) {
                const QColor otherGround(RowGround(r, other));
                const double ratio = fw::ContrastRatio(ground, otherGround);
                if (ratio < f.ratio) {
                    f.ratio = ratio;
                    f.ground = otherGround;
                }
            }
        // A list with no other measured row yields no finding.
        if (f.ground.isValid())
            found.push_back(f);
    }
    return found;
}

} // namespace

void Findings::Add(const Finding& f)
{
    // Findings of one ground against another go to chosenRows and are compared by plain ratio,
    // since they all share one aim.
    if (f.grounds) {
        chosenRows.push_back(f);
        if (f.ratio < nearestGrounds.ratio)
            nearestGrounds = f;
        if (f.ratio < f.aim)
            low.push_back(f);
        return;
    }
    Finding& nearest = f.row ? nearestRow : nearestText;
    // Ratio over aim lets large and normal texts compete. Example: 4.8 against 4.5 gives 1.067,
    // which is nearer than 3.3 against 3 at 1.1. Each nearest starts at 99 over 1, so the first
    // finding replaces it.
    if (f.ratio / f.aim < nearest.ratio / nearest.aim)
        nearest = f;
    if (f.ratio < f.aim)
        low.push_back(f);
}

std::string Findings::Describe(const Finding& f)
{
    const QString colours = f.grounds ? QStringLiteral("ground %1 against %2") : QStringLiteral("ink %1 on %2");
    // The window and text names fill %1 and %2, the ratio shows two decimals and the aim one.
    // Example: "Main Title: 3.21:1 (aim 4.5:1), ink #777777 on #ffffff".
    return QStringLiteral("%1 %2: %3:1 (aim %4:1), %5")
        .arg(f.window, f.text)
        .arg(f.ratio, 0, 'f', 2)
        .arg(f.aim, 0, 'f', 1)
        .arg(colours.arg(f.ink.name(), f.ground.name()))
        .toStdString();
}

std::string Findings::Report() const
{
    // One line for each finding under its aim, in the order found; the result is empty when every
    // text reaches its aim.
    std::string report;
    for (const Finding& f : low)
        report += Describe(f) + "\n";
    return report;
}

void Measure(const QString& name, fw::Window& window, Findings& findings)
{
    const Renders r = Render(window);
    // Texts are measured in Render's order, and the chosen-row findings follow them.
    for (const Text& text : r.texts) {
        Finding f = Measured(r, text);
        f.window = name;
        findings.Add(f);
    }
    for (Finding f : ChosenRowsApart(r)) {
        f.window = name;
        findings.Add(f);
    }
    if (!qEnvironmentVariableIsEmpty("ZELTMARK_SKIN_SHOTS")) {
        const QString folder = qEnvironmentVariable("ZELTMARK_SKIN_SHOTS");
        // The folder is created first, so a path that does not yet exist still works. Only the
        // render with its text is saved.
        QDir().mkpath(folder);
        r.withText.save(QDir(folder).filePath(window.ClassName() + QStringLiteral(" ") + name + ".png"));
    }
}

} // namespace contrast
