#include "spelling/magic_speller.h"

#include "spelling/core/word_list_names.h"
#include "spelling/dictionary_sources.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <vector>

namespace MagicSpeller {

namespace {

const QString kUserWords = QStringLiteral("userWords");

// Characters that must match at a candidate's beginning or end: the word's
// length divided by three, rounded, and at least one.
qsizetype keyLength(qsizetype length)
{
    return std::max<qsizetype>(1, (length + 1) / 3);
}

// The lists searched after the user dictionary: same length, one shorter
// (from three characters on), one longer (up to fourteen).
QStringList listSources(qsizetype n)
{
    QStringList lists{spelling::ListBaseName(n)};
    if (n > 2)
        lists << spelling::ListBaseName(std::min<qsizetype>(n - 1, 14));
    if (n < 15)
        lists << spelling::ListBaseName(n + 1);
    return lists;
}

double entryScore(const QString& entry)
{
    return QStringView(entry).left(entry.indexOf(QLatin1Char('\t'))).toDouble();
}

QString entryWord(const QString& entry)
{
    return entry.section(QLatin1Char('\t'), 1, 1);
}

} // namespace

void getSuggestionsSearchCriteria(const QString& word, const QString& source)
{
    if (word.isEmpty())
        return;

    const qsizetype k = keyLength(word.size());
    // The keys are compared in the dictionary encoding, as the word check compares.
    const QString converted = spelling::ConvertEncoding(word, gDictEncoding);
    const QString keyPrefix = converted.left(k).toLower();
    const QString keySuffix = converted.right(k).toLower();
    const QString lowered = converted.toLower();
    const bool raiseFirst = MagicSpeller_isUppercase(word.left(1));

    auto addEntry = [&](const spelling::WordList& list, qsizetype i) {
        QString candidate = list.line(i);
        if (raiseFirst)
            candidate = candidate.left(1).toUpper() + candidate.mid(1);
        const QString score =
            MagicSpeller_faster ? compareWords(word, candidate) : QString::number(EditDistance(word, candidate));
        initialSuggestions << score + QLatin1Char('\t') + candidate;
    };

    const bool fromUserWords = source.compare(kUserWords, Qt::CaseInsensitive) == 0;

    // Beginning pass.
    const spelling::WordList* beginning =
        fromUserWords ? &sources::userWords() : sources::wordList(source + spelling::StartSuffix(lowered.front()));
    if (beginning)
        beginning->forEachBeginningMatch(keyPrefix, k, [&](qsizetype i) { addEntry(*beginning, i); });

    // End pass; the user dictionary is asked for again, as it may have changed.
    const spelling::WordList* end =
        fromUserWords ? &sources::userWords() : sources::wordList(source + spelling::EndSuffix(lowered.back()));
    if (end)
        end->forEachEndMatch(keySuffix, k, [&](qsizetype i) { addEntry(*end, i); });
}

void getSuggestions(const QString& word)
{
    if (word.isEmpty() || !MagicSpellerDB)
        return;

    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    if (MagicSpeller_maxSuggestions < 1)
        MagicSpeller_maxSuggestions = 5;
    const qsizetype m = MagicSpeller_maxSuggestions;

    getSuggestionsSearchCriteria(word, kUserWords);
    for (const QString& list : listSources(word.size()))
        getSuggestionsSearchCriteria(word, list);

    if (!initialSuggestions.isEmpty()) {
        // The 2m best scores, each taking the earliest found entry of that
        // score: a stable sort by score gives exactly that order.
        std::vector<double> scores;
        scores.reserve(initialSuggestions.size());
        for (const QString& entry : std::as_const(initialSuggestions))
            scores.push_back(entryScore(entry));
        std::vector<qsizetype> order(initialSuggestions.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return scores[a] < scores[b]; });
        order.resize(std::min<qsizetype>(order.size(), 2 * m));

        std::vector<bool> taken(initialSuggestions.size(), false);
        for (qsizetype i : order) {
            MagicSpeller_wordSuggestions << entryWord(initialSuggestions[i]);
            taken[i] = true;
        }
        QStringList left;
        for (qsizetype i = 0; i < initialSuggestions.size(); ++i) {
            if (!taken[i])
                left << initialSuggestions[i];
        }
        initialSuggestions = left;
    }

    // A word found more than once keeps its best place only.
    QSet<QString> seen;
    QStringList distinct;
    for (const QString& suggestion : std::as_const(MagicSpeller_wordSuggestions)) {
        if (!seen.contains(suggestion)) {
            seen.insert(suggestion);
            distinct << suggestion;
        }
    }
    MagicSpeller_wordSuggestions = distinct.mid(0, m);
}

} // namespace MagicSpeller
