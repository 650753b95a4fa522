#pragma once
#include <QImage>

// Pictures that carry the program's name or stand for a window's purpose.
namespace artwork {

// The start-up picture: the name "Zeltmark" over a lighthouse coast at dusk.
// The top right stays dark for the yellow build labels laid over it.
void SplashPicture(QImage& image);
// The emblem of the About window.
void AboutPicture(QImage& image);
// A lighthouse on its rock, tall and narrow.
void Lighthouse(QImage& image, unsigned seed);
// A title banner with a word on it.
void Banner(QImage& image, const QString& word, unsigned seed);
// A drawn option button, on or off.
void OptionButton(QImage& image, bool on);

} // namespace artwork
