#include "spelling/magic_speller.h"

#include <algorithm>
#include <vector>

namespace MagicSpeller {

namespace {

bool hasSurrogates(const QString& s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isSurrogate(); });
}

// One row of the Levenshtein table, reused from call to call.
template <class Char>
int levenshtein(const Char* a, qsizetype lengthA, const Char* b, qsizetype lengthB)
{
    if (lengthA == 0)
        return static_cast<int>(lengthB);
    if (lengthB == 0)
        return static_cast<int>(lengthA);

    static thread_local std::vector<int> row;
    row.resize(lengthB + 1);
    for (qsizetype j = 0; j <= lengthB; ++j)
        row[j] = static_cast<int>(j);

    int left = 0;
    for (qsizetype i = 1; i <= lengthA; ++i) {
        left = static_cast<int>(i);
        const Char ai = a[i - 1];
        for (qsizetype j = 1; j <= lengthB; ++j) {
            const int cost = ai == b[j - 1] ? 0 : 1;
            const int value = std::min({row[j] + 1, left + 1, row[j - 1] + cost});
            row[j - 1] = left;
            left = value;
        }
        row[lengthB] = left;
    }
    return left;
}

bool sameIgnoringCase(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

int EditDistance(const QString& a, const QString& b)
{
    // Characters, not UTF-16 units, are compared: a character outside the
    // basic plane counts once.
    if (hasSurrogates(a) || hasSurrogates(b)) {
        const QList<uint> wideA = a.toUcs4();
        const QList<uint> wideB = b.toUcs4();
        return levenshtein(wideA.constData(), wideA.size(), wideB.constData(), wideB.size());
    }
    return levenshtein(a.utf16(), a.size(), b.utf16(), b.size());
}

QString compareWords(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();

    int score = 60;
    for (qsizetype i = 0; i < a.size() && i < b.size() && sameIgnoringCase(a[i], b[i]); ++i)
        --score;

    const qsizetype shorter = std::min(a.size(), b.size());
    for (qsizetype i = 1; i <= shorter && sameIgnoringCase(a[a.size() - i], b[b.size() - i]); ++i)
        --score;

    return QString::number(score);
}

bool MagicSpeller_isUppercase(const QString& s)
{
    if (s.isEmpty())
        return false;
    const char16_t code = s.front().unicode();
    return (code >= 65 && code <= 90) || (code >= 132 && code <= 134) || (code >= 153 && code <= 155)
           || code == 165;
}

} // namespace MagicSpeller
