/*
 * Builds the 84 list names from a length class (2 to 14, or 15plus), a letter group (three code
 * ranges) and start or end. ListSlot maps a word's length and letter to a position in the same
 * order AllListNames produces: 14 lengths, each with 3 start lists and then 3 end lists.
 */
#include "spelling/core/word_list_names.h"

#include <algorithm>

namespace spelling {

QString LengthClass(qsizetype length)
{
    // Lengths 0 and 1 give "0" and "1", though no list uses them.
    return length >= 15 ? QStringLiteral("15plus") : QString::number(length);
}

namespace {

int GroupIndex(QChar lowered)
{
    const char16_t code = lowered.unicode();
    // Only the code is compared, so digits and anything below 'a' fall in group 0. For example,
    // '3' goes to a_e, 'z' to p_z, and 'é' to p_z.
    if (code <= u'e')
        return 0;
    if (code <= u'o')
        return 1;
    return 2;
}

} // namespace

QString LetterGroup(QChar lowered)
{
    static const QString groups[] = {QStringLiteral("a_e"), QStringLiteral("f_o"), QStringLiteral("p_z")};
    return groups[GroupIndex(lowered)];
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
    // One sample per group, in group order, so the names follow GroupIndex 0, 1, 2.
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

int ListSlot(qsizetype length, QChar lowered, bool start)
{
    if (length < 2)
        return -1;
    const int lengthIndex = static_cast<int>(std::min<qsizetype>(length, 15) - 2);
    // For example, length 5 with 'r' at the end gives 3*6 + 3 + 2 = 23; length 20 clamps to 15,
    // and the largest slot is 83.
    return lengthIndex * 6 + (start ? 0 : 3) + GroupIndex(lowered);
}

} // namespace spelling
