/*
 * Implements the 1-based, case-insensitive text and number helpers on top of QString, keeping no
 * state between calls. One private scanner, NumberLength run after SkipSpace, serves both Val and
 * IsNumeric, so both accept exactly the same shape of number. The field, search and replace
 * helpers all match with Qt::CaseInsensitive. The position helpers turn a 1-based start into a
 * 0-based offset, counting any start below 1 as 1.
 */
#include "framework/text.h"

#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace fw {

namespace {
bool Unwanted(QChar c)
{
    // Only characters in the Other_Control category are dropped; tab, LF and CR are spared so that
    // line breaks and indentation survive.
    return c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
        c != QLatin1Char('\r');
}
} // namespace

QString WithoutControlCharacters(const QString& text)
{
    // When there is nothing to strip, the text is returned as it is and no new string is built.
    if (std::none_of(text.begin(), text.end(), Unwanted))
        return text;
    QString kept;
    // At most every character is kept, so one reservation covers the whole loop.
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!Unwanted(c))
            kept += c;
    return kept;
}

QString AsFieldText(const QString& text, int limit)
{
    QString kept = WithoutControlCharacters(text);
    // A limit of 0 or below means no limit. Truncation comes after stripping, so the limit counts
    // kept characters: "a", NUL, "bc" with limit 2 gives "ab".
    if (limit > 0 && kept.size() > limit)
        kept.truncate(limit);
    return kept;
}

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the number that starts at from (0 when there is none): sign,
// digits with an optional decimal point, optional exponent.
qsizetype NumberLength(QStringView text, qsizetype from)
{
    // Trace for "-12.5e3x" from 0: the sign moves i to 1, "12" to 3, the point to 4, "5" to 5 with
    // 3 digits, and "e3" to 7; the length is 7.
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or a lone point ("-", ".", "+.") has no digits and is no number. Digits after
    // the point alone suffice, so ".5" counts.
    if (digits == 0)
        return 0;
    // An exponent only counts when digits follow it ("2e" reads as 2).
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        // For "2e+", j stops past the '+' with no digit there, so i stays after the "2" and the
        // length is 1.
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

qsizetype SkipSpace(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

int Sign(int comparison)
{
    // QString::compare may return any negative or positive value; this narrows it to -1, 0 or 1.
    return comparison < 0 ? -1 : (comparison > 0 ? 1 : 0);
}

} // namespace

QString CR()
{
    return QString(kCR);
}

QString WithCRLineBreaks(QString text)
{
    // CR LF must go first: otherwise its LF would then become a second CR, and "a\r\nb" would turn
    // into "a\r\rb" instead of "a\rb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), kCR);
    return text;
}

QString OnOneLine(QString text)
{
    // The pair is replaced before single breaks, so one CR LF gives one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar lineBreak : {kCR, QChar('\n'), QChar(0x2028), QChar(0x2029)})
        text.replace(lineBreak, QLatin1Char(' '));
    return text;
}

double Val(const QString& text)
{
    const qsizetype start = SkipSpace(text);
    const qsizetype length = NumberLength(text, start);
    // No number at the start gives 0, the same as for "abc".
    if (length == 0)
        return 0.0;
    // toDouble reads the C locale's decimal point, whatever the user's locale.
    return QStringView(text).mid(start, length).toDouble();
}

bool IsNumeric(const QString& text)
{
    // The text is trimmed first, and then the scan must use up all of what is left: "12pt" is not
    // numeric, although Val reads it as 12.
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && NumberLength(trimmed, 0) == trimmed.size();
}

QString Format(double value, const QString& pattern)
{
    // Every character being '0' is exactly the case where the count of zeros equals the size.
    if (pattern.isEmpty() || pattern.count(u'0') != pattern.size())
        throw std::invalid_argument("Format: unsupported pattern " + pattern.toStdString());
    // NaN and infinities cannot be rounded and padded, so they get QString::number's own text.
    if (!std::isfinite(value))
        return QString::number(value);
    const double rounded = std::round(value);
    const bool negative = rounded < 0;
    // The digits come from the absolute value, are padded, and only then get the sign, so -5 with
    // "00" gives "-05" rather than "0-5". A value such as -0.4 rounds to -0.0, which is not below
    // 0, so it gets no sign.
    const QString digits = QString::number(std::fabs(rounded), 'f', 0);
    const QString padded = digits.rightJustified(pattern.size(), u'0');
    return negative ? u'-' + padded : padded;
}

QString Str(double value)
{
    // Whole values below 1e15 go through qint64, which keeps the cast in range and avoids an
    // exponent: 1e6 gives "1000000".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Mid(const QString& text, int start)
{
    // Mid("hello", 2) gives from = 1 and so "ello"; a start of 0 or below reads from the first
    // character.
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size())
        return QString();
    return text.mid(from);
}

QString Mid(const QString& text, int start, int length)
{
    // QString::mid treats a negative length as "to the end", so a length of 0 or below is caught
    // here first.
    if (length <= 0)
        return QString();
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size())
        return QString();
    return text.mid(from, length);
}

QString Left(const QString& text, int count)
{
    // QString::left and QString::right return the whole text for a negative count, so such a count
    // is turned into an empty result here.
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString& text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

int Len(const QString& text)
{
    return static_cast<int>(text.size());
}

int CountFields(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    int fields = 1;
    qsizetype at = 0;
    while ((at = text.indexOf(separator, at, Qt::CaseInsensitive)) >= 0) {
        ++fields;
        // The search resumes after each match, so matches never overlap: "aaa" cut at "aa" has 2
        // fields.
        at += separator.size();
    }
    return fields;
}

QString NthField(const QString& text, const QString& separator, int n)
{
    if (n < 1 || text.isEmpty())
        return QString();
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype begin = 0;
    // Skips n-1 separators; running out of separators first means there is no n-th field.
    for (int field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, begin, Qt::CaseInsensitive);
        if (at < 0)
            return QString();
        begin = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, begin, Qt::CaseInsensitive);
    // The last field has no separator after it and runs to the end, which a length of -1 gives.
    return text.mid(begin, end < 0 ? -1 : end - begin);
}

QString Trim(const QString& text)
{
    return text.trimmed();
}

QString LTrim(const QString& text)
{
    return text.mid(SkipSpace(text));
}

QString RTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString Uppercase(const QString& text)
{
    return text.toUpper();
}

QString Lowercase(const QString& text)
{
    return text.toLower();
}

double Floor(double value)
{
    return std::floor(value);
}

int StrComp(const QString& a, const QString& b, int mode)
{
    return Sign(QString::compare(a, b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

bool Same(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::int32_t ToInt32(double value)
{
    // NaN is handled first because every comparison with NaN is false, so it would slip past both
    // clamps into the cast.
    if (std::isnan(value))
        return 0;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const double truncated = std::trunc(value);
    // The bounds are compared as doubles, so infinities clamp too: -inf gives the minimum.
    if (truncated <= kMin)
        return kMin;
    if (truncated >= kMax)
        return kMax;
    return static_cast<std::int32_t>(truncated);
}

int InStr(const QString& text, const QString& find)
{
    return InStr(1, text, find);
}

int InStr(int start, const QString& text, const QString& find)
{
    // An empty find gives 0 rather than a match at the start.
    if (find.isEmpty())
        return 0;
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size())
        return 0;
    // A miss gives -1 + 1 = 0. InStr(3, "abcabc", "A") searches from offset 2, finds offset 3 and
    // returns 4.
    return static_cast<int>(text.indexOf(find, from, Qt::CaseInsensitive) + 1);
}

QString Replace(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    // Only the first case-insensitive match is replaced.
    const qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString result = text;
    result.replace(at, find.size(), replacement);
    return result;
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    result.replace(find, replacement, Qt::CaseInsensitive);
    return result;
}

QString Chr(int code)
{
    // Surrogate code points cannot stand alone as characters, so they count as invalid.
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    const char32_t ucs4 = static_cast<char32_t>(code);
    return QString::fromUcs4(&ucs4, 1);
}

int Asc(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // A character outside the BMP is stored as a surrogate pair and yields its full code point; a
    // lone surrogate yields its own UTF-16 unit.
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return static_cast<int>(QChar::surrogateToUcs4(text[0], text[1]));
    return text[0].unicode();
}

} // namespace fw
