#pragma once
// How far every text of a window stands out from what is drawn behind it: the
// contrast ratio (as the web's accessibility guidelines define it) of the
// text's colour against the ground under its own pixels, read from the window
// as it is drawn, and once more with every measured text taken away.
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

namespace fw {
class Window;
}

namespace contrast {

double Luminance(QRgb c);
double Contrast(QRgb a, QRgb b);

struct Finding {
    QString window, text;
    double ratio, aim;
    bool row = false; // a list row rather than a caption
};

// What the measures of a run found: the texts under their aim, and the
// caption and the list row nearest their aim.
struct Findings {
    std::vector<Finding> low;
    Finding nearestCaption{QString(), QString(), 99, 1};
    Finding nearestRow{QString(), QString(), 99, 1, true};
    void Add(const Finding& f);
    std::string Report() const;
};

// Measures every shown caption, check box and radio button caption and list
// row of the window. Rows a list fills with a colour of its own (the skin's
// row colours) stand on that colour and are left out. When the environment
// names a folder in ZELTMARK_SKIN_SHOTS, the window as drawn is saved there
// as "<class> <name>.png".
void Measure(const QString& name, fw::Window& window, Findings& findings);

} // namespace contrast
