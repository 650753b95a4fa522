#pragma once
// How far every text of a window stands out from what is drawn behind it, as
// drawn: the window is rendered twice, once as it is and once with every text
// made transparent (list cells and headings emptied), and the pixels that
// differ are the text's; its ink is the one of them that stands out most from
// the ground under it (a glyph's solid core), and the ground is the second
// render around them. The ratio is the one the web's
// accessibility guidelines define.
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

namespace fw {
class Window;
}

namespace contrast {

struct Finding {
    QString window, text;
    double ratio, aim;
    QColor ink, ground;  // the ink as drawn, the ground that decides the ratio
    bool row = false;    // a list row rather than another text
    bool grounds = false; // a chosen row's ground (as ink) against another row's
};

// What the measures of a run found: the texts under their aim, and the
// text and the list row nearest their aim.
struct Findings {
    std::vector<Finding> low;
    Finding nearestText{QString(), QString(), 99, 1, {}, {}};
    Finding nearestRow{QString(), QString(), 99, 1, {}, {}, true};
    Finding nearestGrounds{QString(), QString(), 99, 1, {}, {}, true, true};
    std::vector<Finding> chosenRows; // every chosen row measured against its list's other rows
    void Add(const Finding& f);
    std::string Report() const;
    static std::string Describe(const Finding& f);
};

// Measures every shown, enabled text of the window: labels, check box, radio
// button and group captions, buttons, pop-ups, text fields and areas, list
// rows (highlighted or not) and column headings. Canvases, which draw their
// own text, are left out. A list's chosen row is measured too against the
// other rows of its list, ground against ground, with the figure the skins'
// chosen rows are made to keep (appearance::kChosenRowApart). When the
// environment names a folder in ZELTMARK_SKIN_SHOTS, the window as drawn is
// saved there as "<class> <name>.png".
void Measure(const QString& name, fw::Window& window, Findings& findings);

} // namespace contrast
