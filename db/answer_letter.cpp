#include "db/answer_letter.h"

namespace questions {

int OptionOf(const QString& answer)
{
    const QString letter = answer.trimmed();
    if (letter.size() != 1)
        return -1;
    // The four letters alone in either case: not a letter another script
    // upper-cases to one of them.
    const char16_t c = letter.front().unicode();
    if (c >= u'A' && c <= u'D')
        return c - u'A';
    if (c >= u'a' && c <= u'd')
        return c - u'a';
    return -1;
}

bool IsAnswerLetter(const QString& text)
{
    return OptionOf(text) >= 0;
}

QString AnswerLetter(const QString& answer)
{
    const int option = OptionOf(answer);
    return option >= 0 ? QString(QChar(u'A' + option)) : answer;
}

} // namespace questions
