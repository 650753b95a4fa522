#pragma once
#include <QStringList>

// The steps written on each skill sheet, by the sheet's picture file. Made
// up for the program: a plausible order of work at each practical station.
namespace artwork {

QStringList SkillSheetSteps(const QString& file);

} // namespace artwork
