/*
 * Lists installed font families through Qt's font database.
 */
#include "framework/fonts.h"

#include <QFontDatabase>

namespace fw {

QStringList InstalledFontFamilies()
{
    return QFontDatabase::families();
}

} // namespace fw
