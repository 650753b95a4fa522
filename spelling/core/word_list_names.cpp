#include "spelling/core/word_list_names.h"

namespace spelling {

QString LengthClass(qsizetype length)
{
    return length >= 15 ? QStringLiteral("15plus") : QString::number(length);
}

QString LetterGroup(QChar lowered)
{
    const char16_t code = lowered.unicode();
    if (code <= u'e')
        return QStringLiteral("a_e");
    if (code <= u'o')
        return QStringLiteral("f_o");
    return QStringLiteral("p_z");
}

QString StartSuffix(QChar lowered)
{
    return QLatin1Char('_') + LetterGroup(lowered) + QStringLiteral("_start");
}

QString EndSuffix(QChar lowered)
{
    return QLatin1Char('_') + LetterGroup(lowered) + QStringLiteral("_end");
}

QString ListBaseName(qsizetype length)
{
    return QStringLiteral("letters_") + LengthClass(length);
}

QStringList AllListNames()
{
    static const QChar groupSamples[] = {u'a', u'f', u'p'};
    QStringList names;
    for (qsizetype length = 2; length <= 15; ++length) {
        for (QChar c : groupSamples)
            names << ListBaseName(length) + StartSuffix(c);
        for (QChar c : groupSamples)
            names << ListBaseName(length) + EndSuffix(c);
    }
    return names;
}

} // namespace spelling
