#pragma once
#include <QColor>
#include <QImage>

// The scenes behind the skins. Each draws over the whole image, at any size,
// so one scene serves a skin's window picture and its question card.
namespace artwork {

struct BeachLook {
    QColor skyTop, skyHorizon;
    QColor seaFar, seaNear;
    QColor sandLight, sandDark;
    QColor sun;
    double horizon = 0.45;         // fraction of the height
    double sunX = 0.7, sunY = 0.3; // fractions of the width and height
    double sunRadius = 0.05;       // fraction of the width
    int clouds = 4;
    QColor cloud = QColor(255, 255, 255, 150);
    bool palm = false;
    bool moon = false; // a moon instead of a sun
    bool disc = true;  // false: only the sun's glow, the disc out of sight
    int stars = 0;
};

void Beach(QImage& image, const BeachLook& look, unsigned seed);
void Bluff(QImage& image, unsigned seed);
// The breakers in two layers: the sky and the sea, then the shore in front
// of them, so that a picture can be toned between the two.
void BreakersSea(QImage& image, unsigned seed);
void BreakersShore(QImage& image, unsigned seed);
void Dunes(QImage& image, bool warm, unsigned seed);
void Sunset(QImage& image, unsigned seed);
void Fire(QImage& image, unsigned seed);
void Gray(QImage& image, unsigned seed);
void Plasma(QImage& image, unsigned seed);
void CherryWood(QImage& image, unsigned seed);
void WhitePaper(QImage& image, unsigned seed);
void BlueLinen(QImage& image, unsigned seed);
void Orchard(QImage& image, unsigned seed);
void Brindle(QImage& image, bool withEmblem, unsigned seed);
void NightWay(QImage& image, unsigned seed);

// Calms a scene down for a question card: a wash of colour over it and a
// thin inner frame, so the option labels read on it.
void CardWash(QImage& image, const QColor& wash, const QColor& frame);

} // namespace artwork
