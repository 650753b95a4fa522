#include "spelling/magic_speller.h"

#include "spelling/core/word_list_names.h"
#include "spelling/dictionary_sources.h"

namespace MagicSpeller {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True when the word starts with a number whose value is not 0: an optional
// sign, then digits with at most one decimal point ("1st", "-7", ".5").
bool beginsWithNonZeroNumber(const QString& word)
{
    qsizetype i = 0;
    if (i < word.size() && (word[i] == u'+' || word[i] == u'-'))
        ++i;
    bool seenPoint = false;
    for (; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (!isDigit(c)) {
            break;
        } else if (c != u'0') {
            return true;
        }
    }
    return false;
}

bool isNeverChecked(const QString& word)
{
    return word.size() < 2 || beginsWithNonZeroNumber(word) || word.contains(QLatin1Char('0')) ||
        word.contains(QLatin1String("--"));
}

// Characters that stand between words; each becomes one blank.
bool isNonWordChar(char16_t c)
{
    switch (c) {
    case u'!':
    case u'"':
    case u'(':
    case u')':
    case u',':
    case u'.':
    case u'/':
    case u':':
    case u';':
    case u'<':
    case u'>':
    case u'?':
    case u'[':
    case u'\\':
    case u']':
    case u'{':
    case u'|':
    case u'}':
    case u'~':
    case u'\u00BF':
    case u'\u00A1': // inverted question and exclamation marks
    case u'\u2026': // horizontal ellipsis
    case u'\u00B7':
    case u'\u201A':
    case u'\u201E': // middle dot, low-9 quotation marks
    case u'\u201C':
    case u'\u201D': // double quotation marks
        return true;
    default: return false;
    }
}

} // namespace

bool wordSpelledWrong(const QString& word, bool withSuggestions)
{
    if (word.isEmpty() || !MagicSpellerDB || isNeverChecked(word))
        return false;

    const QString lookUp = spelling::ConvertEncoding(word, gDictEncoding).toLower();
    if (sources::userWords().containsLowered(lookUp))
        return false;

    // The start list of the word's length (as passed) and first letter.
    const int slot = spelling::ListSlot(word.size(), lookUp.front(), true);
    if (const spelling::WordList* list = sources::wordListInSlot(slot); list && list->containsLowered(lookUp))
        return false;

    if (withSuggestions)
        getSuggestions(word);
    return true;
}

QString stripNonWordChars(const QString& text)
{
    QString cleaned = text;
    cleaned.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cleaned = spelling::ConvertEncoding(cleaned, gDictEncoding);
    char16_t* p = reinterpret_cast<char16_t*>(cleaned.data());
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        if (isNonWordChar(p[i]))
            p[i] = u' ';
    }
    return cleaned;
}

} // namespace MagicSpeller
