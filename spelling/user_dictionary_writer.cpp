/*
 * Adds a word to the user dictionary, reports the outcome as a Learning value and turns that value
 * into a message. appendToUserDictionary reduces the outcome to success or failure.
 */
#include "spelling/magic_speller.h"

#include "spelling/dictionary_sources.h"

namespace MagicSpeller {

namespace {

// A learned word is one line of the file: nothing in it may end a line or
// otherwise not be text.
bool fitsOnOneLine(const QString& word)
{
    for (const QChar c : word) {
        // The control category covers tab, CR and LF; the two separators fall outside it but still
        // end a line.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

Learning learnWord(const QString& word)
{
    // This test comes before the location test, so an empty word is Refused even when there is no
    // user dictionary.
    if (word.isEmpty() || !fitsOnOneLine(word))
        return Learning::Refused;
    if (MagicSpellerUserDictLoc.isEmpty())
        return Learning::NoUserDictionary;
    // Any false from appendUserWord is reported as NotOpened.
    return sources::appendUserWord(word) ? Learning::Learned : Learning::NotOpened;
}

QString learningMessage(Learning outcome)
{
    switch (outcome) {
    // Success shows no message.
    case Learning::Learned: return QString();
    case Learning::Refused:
        return QStringLiteral("A word holding a line break, a tab or another control character cannot be learned. "
                              "The word has not been learned.");
    case Learning::NoUserDictionary:
        return QStringLiteral("The user dictionary could not be found. The word has not been learned.");
    case Learning::NotOpened:
        return QStringLiteral("The user dictionary could not be opened. The word has not been learned.");
    }
    // Reached only for a value outside the listed cases, which also gives an empty message.
    return QString();
}

bool appendToUserDictionary(const QString& word)
{
    return learnWord(word) == Learning::Learned;
}

} // namespace MagicSpeller
