#pragma once
#include "framework/pictures.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <span>

namespace fw {
class Graphics;
}

namespace appearance {

// The label colour sets a skin gives a window's captions.
enum class LabelSet { kWhite, kBlack, kMixed };

// A picture of the resources, reached through its accessor.
using PictureAccessor = fw::PicturePtr (*)();

// One skin of the program: everything either window takes from it. Colours
// are 0xRRGGBB; kNoColour marks a skin whose list rows are not filled.
struct Skin {
    const char* name;
    // The test window.
    PictureAccessor windowPicture;  // painted over the whole window
    PictureAccessor windowBackdrop; // the window's backdrop when it opens
    PictureAccessor cardPicture;    // the question card's backdrop
    LabelSet testLabels;
    // The table of contents.
    PictureAccessor hubPicture;
    // The same set when the hub opens in the skin and when it is chosen: a
    // skin must not turn unreadable for the rest of a run by being chosen.
    LabelSet hubLabels;
    int listText;
    int listRow;
    int listSelectedRow;
};

inline constexpr int kNoColour = -1;

// Every skin, in the order the hub's pop-up lists them.
std::span<const Skin> Skins();

// The skin a text names as a whole (the case of its letters aside), or
// nullptr: the pop-up's caption, an empty text and any other text name none.
const Skin* FindSkin(const QString& name);

// The skins' names in the pop-up's order.
QStringList SkinNames();

// The colours the hub's lists paint with under a skin name; a name outside
// the table has white text and no row colours (invalid QColor).
QColor ListTextColour(const QString& name);
// The chosen row takes the skin's chosen-row colour where it stands
// kChosenRowApart from the other rows' (ground against ground). Otherwise it
// is made darker or lighter until it does: first keeping readable (4.5:1)
// the ink the list draws on the skin's own chosen colour, else the list's
// text colour, else with the list drawing the text black or white on it
// (fw::ReadableInk), one of which always reads. A skin without row colours
// fills its chosen row alone, apart from the list's white ground.
QColor ListRowColour(const QString& name, bool selected);

// The contrast ratio every chosen row's ground keeps from the other rows':
// the usual figure for a control's state, so that the chosen row is seen at
// once.
inline constexpr double kChosenRowApart = 3.0;

// The picture, or a null image when it cannot be read.
QImage ImageOf(PictureAccessor picture);

// Draws the picture over the whole of g, each axis stretched on its own. A
// picture that cannot be read leaves the plain colour instead (when valid).
void PaintStretched(fw::Graphics& g, PictureAccessor picture, const QColor& plain);

// A new 32-bit picture of width x height holding the whole picture
// stretched over it; the plain colour when the picture cannot be read.
QImage StretchedCopy(PictureAccessor picture, int width, int height, const QColor& plain);

} // namespace appearance
