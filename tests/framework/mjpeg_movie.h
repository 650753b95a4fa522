#pragma once
// A small Motion-JPEG AVI movie written from coloured frames, so that the
// movie tests need no media file of their own.
#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

namespace framework_test {

// One frame per colour, `framesPerSecond` of them a second; false when the
// file could not be written.
bool WriteMjpegMovie(const QString& path, QSize size, const std::vector<QColor>& frames, int framesPerSecond = 5);

} // namespace framework_test
