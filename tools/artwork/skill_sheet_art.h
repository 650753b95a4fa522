#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

namespace artwork {

// A skill sheet: its title over a scored list of numbered steps, on white.
void SkillSheet(QImage& image, const QString& title, const QStringList& steps);

} // namespace artwork
