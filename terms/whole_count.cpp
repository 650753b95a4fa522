/*
 * Trims the typed text, matches it against a signed-digits-only pattern, then converts it; if
 * either step fails there is no count.
 */
#include "terms/whole_count.h"

#include <QRegularExpression>

namespace terms {

std::optional<qint64> WholeCount(const QString& typed)
{
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = typed.trimmed();
    if (!kWhole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 count = text.toLongLong(&ok);
    // A run of digits can still overflow 64 bits, for example twenty nines, and fails here.
    if (!ok)
        return std::nullopt;
    return count;
}

} // namespace terms
