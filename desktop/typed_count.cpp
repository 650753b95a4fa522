#include "desktop/typed_count.h"

namespace desktop {

namespace {

// Whole-number digits of any length, compared without converting them, so
// that no number is too long to be judged.
bool AboveLargest(const QString& typed, qint64 largest)
{
    QString digits = typed.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    if (digits.isEmpty() || negative)
        return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    const QString limit = QString::number(largest);
    return digits.size() != limit.size() ? digits.size() > limit.size() : digits > limit;
}

} // namespace

QString CountRefusal(const QString& typed, qint64 largest)
{
    if (AboveLargest(typed, largest))
        return QStringLiteral("That number is too large. Please enter a smaller number.");
    return QStringLiteral("You must enter a numeric value.");
}

} // namespace desktop
