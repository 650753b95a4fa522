#pragma once
#include <QImage>
#include <QRectF>

#include <vector>

// Keeps a picture readable under the labels that stand on it: where white
// text stands the picture is darkened, where black text stands lightened, so
// that the text keeps a contrast ratio of well over 4.5:1 there. Hue and the
// shapes of the picture stay; only its light changes, fading out softly
// around each place.
namespace artwork {

enum class Ink { kWhite, kBlack };

struct TextPlace {
    QRectF rect; // in the windows' design size, kDesignWindow
    Ink ink;
};

// The size the windows' places are given in; a picture of any size is
// stretched over the window, so places scale with it.
inline constexpr double kDesignWidth = 1277, kDesignHeight = 765;

// Where text stands on the table of contents and on the test window, for a
// skin whose labels are all white or all black.
std::vector<TextPlace> WindowTextPlaces(Ink ink);
// The same places for the mixed set: white except the status bar, the
// voice-assist caption and the chapter-management captions, which are black.
std::vector<TextPlace> MixedTextPlaces();

void KeepLegible(QImage& image, const std::vector<TextPlace>& places);

// The whole picture made light enough for black text (a question card).
void LightForBlackText(QImage& image);
// The whole picture made dark enough for white text.
void DarkForWhiteText(QImage& image);

} // namespace artwork
