#pragma once
#include <QStringList>

namespace fw {

// The type faces installed on the system, in the platform's order.
QStringList InstalledFontFamilies();

} // namespace fw
