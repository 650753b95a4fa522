#pragma once
#include <QImage>

// Keeps text readable anywhere on a picture by giving the whole picture a
// tone range, never a patch of its own to one place: for white text every
// colour's light is brought under a ceiling, for black text over a floor, so
// that the text keeps a contrast ratio of about 6:1 or more wherever it stands.
// The curve is smooth and bends only the light that is past its knee; a
// colour moves in perceptual lightness only (OKLab), so hue and chroma stay
// as far as the screen can show them, and what was already within the range
// stays as it was.
namespace artwork {

enum class Ink { kWhite, kBlack };

// The whole picture toned for text of that ink.
void ToneFor(QImage& image, Ink ink);

// A question card: the picture mapped into a light, airy range under black
// text, keeping its hues and shapes.
void LightCard(QImage& image);

} // namespace artwork
