/*
 * Parses the question count typed for a random test, and words the notices shown when that count
 * is refused or is zero.
 */
#include "selection/question_count.h"

#include "desktop/typed_count.h"

#include <limits>

namespace selection {

QString RefusalOf(const QString& typed)
{
    return desktop::CountRefusal(typed, std::numeric_limits<int>::max());
}

QString NoQuestionsMessage()
{
    return QStringLiteral("A test needs at least one question. Please enter a number greater than 0.");
}

std::optional<int> QuestionCount(const QString& typed)
{
    const QString digits = typed.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 count = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        count = count * 10 + (c.unicode() - '0');
        // Checked after each digit in 64 bits, so the sum cannot wrap: "2147483648" reaches
        // 2147483648 at its last digit and is refused.
        if (count > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(count);
}

} // namespace selection
