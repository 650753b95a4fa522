/*
 * Wrappers over the core distance and quick-score routines, plus a capital test of the first
 * character.
 */
#include "spelling/magic_speller.h"

#include "spelling/core/word_distance.h"

namespace MagicSpeller {

int EditDistance(const QString& a, const QString& b)
{
    return spelling::DistanceFrom(a).to(b);
}

QString compareWords(const QString& a, const QString& b)
{
    // An empty text on either side gives an empty string, not a score.
    if (a.isEmpty() || b.isEmpty())
        return QString();
    return QString::number(spelling::QuickScore(a, b));
}

bool MagicSpeller_isUppercase(const QString& s)
{
    if (s.isEmpty())
        return false;
    const char16_t code = s.front().unicode();
    // True for A to Z and for the other listed code units; only the first character is read.
    return (code >= 65 && code <= 90) || (code >= 132 && code <= 134) || (code >= 153 && code <= 155) || code == 165;
}

} // namespace MagicSpeller
