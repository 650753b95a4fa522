#pragma once
#include <QString>

// What the user is told about a count typed where the program needs one.
namespace desktop {

// Why a typed count was refused: that the number is too large when the text
// is a whole number (blanks around it, an optional sign) above `largest`,
// otherwise "You must enter a numeric value.".
QString CountRefusal(const QString& typed, qint64 largest);

} // namespace desktop
