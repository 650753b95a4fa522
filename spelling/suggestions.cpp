#include "spelling/magic_speller.h"

#include "spelling/core/word_distance.h"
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

// The candidate as offered: with a capital first letter when the word has
// one. `raised` is scratch space reused from candidate to candidate.
QStringView offeredForm(const QString& line, bool raiseFirst, QString& raised)
{
    if (!raiseFirst || line.isEmpty())
        return line;
    raised.resize(0);
    const char16_t first = line.front().unicode();
    if (first < 128)
        raised.append(QChar(first >= u'a' && first <= u'z' ? char16_t(first - 32) : first));
    else
        raised.append(line.left(1).toUpper());
    raised.append(QStringView(line).mid(1));
    return raised;
}

// "score<TAB>word", built in one allocation.
QString entryText(int score, QStringView candidate)
{
    char16_t digits[12];
    int n = 0;
    unsigned magnitude = score < 0 ? 0u - static_cast<unsigned>(score) : static_cast<unsigned>(score);
    do {
        digits[n++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    QString entry;
    entry.reserve(n + 2 + candidate.size());
    if (score < 0)
        entry.append(QLatin1Char('-'));
    while (n > 0)
        entry.append(QChar(digits[--n]));
    entry.append(QLatin1Char('\t'));
    entry.append(candidate);
    return entry;
}

QString entryWord(const QString& entry)
{
    return entry.section(QLatin1Char('\t'), 1, 1);
}

// One source's search; every entry appended to initialSuggestions has its
// score appended to `scores` too, so the ranking need not read it back.
void searchSource(const QString& word, const QString& source, std::vector<int>& scores)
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
    const spelling::DistanceFrom distance(word);

    QString raised;
    auto addEntry = [&](const spelling::WordList& list, qsizetype i) {
        const QStringView candidate = offeredForm(list.line(i), raiseFirst, raised);
        const int score = MagicSpeller_faster ? spelling::QuickScore(word, candidate) : distance.to(candidate);
        initialSuggestions.append(entryText(score, candidate));
        scores.push_back(score);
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

} // namespace

void getSuggestionsSearchCriteria(const QString& word, const QString& source)
{
    std::vector<int> scores;
    searchSource(word, source, scores);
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

    std::vector<int> scores;
    searchSource(word, kUserWords, scores);
    for (const QString& list : listSources(word.size()))
        searchSource(word, list, scores);

    if (!initialSuggestions.isEmpty()) {
        // The 2m smallest scores, each taking the earliest found entry of
        // that score not yet taken: that is the first 2m entries ordered by
        // score and then by the order found.
        std::vector<qsizetype> order(initialSuggestions.size());
        std::iota(order.begin(), order.end(), 0);
        const qsizetype kept = std::min<qsizetype>(order.size(), 2 * m);
        std::partial_sort(order.begin(), order.begin() + kept, order.end(), [&](qsizetype a, qsizetype b) {
            return scores[a] != scores[b] ? scores[a] < scores[b] : a < b;
        });

        std::vector<bool> taken(initialSuggestions.size(), false);
        for (qsizetype r = 0; r < kept; ++r) {
            MagicSpeller_wordSuggestions << entryWord(initialSuggestions[order[r]]);
            taken[order[r]] = true;
        }
        // The entries not taken stay, in the order found.
        qsizetype left = 0;
        for (qsizetype i = 0; i < initialSuggestions.size(); ++i) {
            if (!taken[i])
                initialSuggestions[left++] = std::move(initialSuggestions[i]);
        }
        initialSuggestions.resize(left);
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
