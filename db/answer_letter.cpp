#include "db/answer_letter.h"

namespace questions {

bool IsAnswerLetter(const QString& text)
{
    const QString letter = text.trimmed();
    // The judge's own comparison, so a letter stored here is one a pick can match.
    for (const QLatin1StringView option : {QLatin1StringView("A"), QLatin1StringView("B"), QLatin1StringView("C"),
                                            QLatin1StringView("D")})
        if (QString::compare(letter, option, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace questions
