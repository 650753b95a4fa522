// Times the word check and the suggestions on the generated dictionary and
// 2,000 misspellings made from its words by one deletion, insertion or
// substitution, beside Hunspell's suggest on the same words (en_US).
//
//   bench_spelling [misspellings]
#include "spelling/core/word_list.h"
#include "spelling/magic_speller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    // Microseconds, as TimeEach measures them; all zero for an empty list.
    double p50 = 0, p95 = 0, mean = 0;
};

// Sorts its own copy; p50 and p95 take the value at index q times the count, truncated: of 2,000
// timings, p95 is the one at index 1,900, the 1,901st smallest.
Figures Summarise(std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    Figures f;
    if (micros.empty())
        return f;
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))]; };
    f.p50 = at(0.50);
    f.p95 = at(0.95);
    double sum = 0;
    for (double m : micros)
        sum += m;
    f.mean = sum / micros.size();
    return f;
}

// Microseconds each call of `work` takes, one per item.
template <class Item>
std::vector<double> TimeEach(const std::vector<Item>& items, const std::function<void(const Item&)>& work)
{
    // The clock is read just before and after each call, so only `work` is timed, not the loop or
    // the vector's growth, which reserve avoids.
    std::vector<double> micros;
    micros.reserve(items.size());
    for (const Item& item : items) {
        const auto start = Clock::now();
        work(item);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return micros;
}

void Print(const char* what, const Figures& f)
{
    std::printf("  %-34s p50 %10.2f us   p95 %10.2f us   mean %10.2f us\n", what, f.p50, f.p95, f.mean);
}

struct Misspelling {
    // The list word a misspelling was made from, looked for among the suggestions for `wrong`.
    QString intended;
    QString wrong;
};

// One deletion, insertion or substitution of a lower-case letter, kept only
// when the result is not itself a word.
std::vector<Misspelling> MakeMisspellings(const QStringList& words, int count)
{
    // A fixed seed, so every run makes the same misspellings.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<Misspelling> made;
    while (static_cast<int>(made.size()) < count) {
        const QString word = words[std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random)];
        if (word.size() < 3)
            continue;
        QString wrong = word;
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        if (kind == 0) {
            // Deletion at any position: removing index 1 of house gives huse.
            wrong.remove(std::uniform_int_distribution<qsizetype>(0, word.size() - 1)(random), 1);
        } else if (kind == 1) {
            // The position runs up to the word's length, so a letter can also be added after the
            // last.
            wrong.insert(std::uniform_int_distribution<qsizetype>(0, word.size())(random), QChar(letter(random)));
        } else {
            // The new letter may equal the old, leaving the word as it was; the check below then
            // decides whether it is kept.
            const qsizetype at = std::uniform_int_distribution<qsizetype>(0, word.size() - 1)(random);
            wrong[at] = QChar(letter(random));
        }
        // Kept only when the speller flags it; otherwise the loop draws another word without
        // counting one.
        if (MagicSpeller::wordSpelledWrong(wrong, false))
            made.push_back({word, wrong});
    }
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // At least one misspelling, 2,000 without an argument.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    // A private copy, so the user dictionary made beside it is an empty one.
    QTemporaryDir dir;
    const QString volume = QDir(dir.path()).filePath(QStringLiteral("MagicSpeller SCOWL-6 base dict"));
    // A failed copy is reported on stderr and ends the run with 1, before the dictionary is
    // opened.
    if (!QFile::copy(QStringLiteral(ZELTMARK_SPELLING_VOLUME), volume)) {
        std::fprintf(stderr, "cannot copy %s\n", ZELTMARK_SPELLING_VOLUME);
        return 1;
    }
    // Only the opening of the copied dictionary is timed, not the copy.
    const auto openStart = Clock::now();
    MagicSpeller::MagicSpeller_initialize(volume);
    const double openMs = std::chrono::duration<double, std::milli>(Clock::now() - openStart).count();
    // A dictionary that did not open shows as a null MagicSpellerDB; the run then ends with 1,
    // without a message.
    if (!MagicSpeller::MagicSpellerDB)
        return 1;
    MagicSpeller::MagicSpeller_maxSuggestions = 5;

    QFile source(QStringLiteral(ZELTMARK_WORD_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return 1;
    const QStringList words = spelling::SplitLines(QString::fromUtf8(source.readAll()));

    const std::vector<Misspelling> misspellings = MakeMisspellings(words, count);
    // Each pair adds its intended and its wrong word, so the word check times right and wrong
    // words alike: 2,000 misspellings give 4,000 checks.
    std::vector<QString> checked;
    for (const Misspelling& m : misspellings) {
        checked.push_back(m.intended);
        checked.push_back(m.wrong);
    }
    std::vector<QString> wrongWords;
    for (const Misspelling& m : misspellings)
        wrongWords.push_back(m.wrong);

    // The first pass reads each list into memory and indexes it; later
    // passes find it there.
    const auto check =
        std::function<void(const QString&)>([](const QString& w) { MagicSpeller::wordSpelledWrong(w, false); });
    const auto suggest = std::function<void(const QString&)>([](const QString& w) { MagicSpeller::getSuggestions(w); });
    // The first passes run before the warm ones, so they alone carry the cost of loading the
    // lists; the ratios below use the warm figures.
    const Figures checkFirst = Summarise(TimeEach(checked, check));
    const Figures suggestFirst = Summarise(TimeEach(wrongWords, suggest));
    const Figures checkWarm = Summarise(TimeEach(checked, check));
    const Figures suggestWarm = Summarise(TimeEach(wrongWords, suggest));

    int offered = 0;
    // An untimed pass: getSuggestions leaves its list in MagicSpeller_wordSuggestions, read right
    // after each call.
    for (const Misspelling& m : misspellings) {
        MagicSpeller::getSuggestions(m.wrong);
        offered += MagicSpeller::MagicSpeller_wordSuggestions.contains(m.intended) ? 1 : 0;
    }

    Hunspell hunspell(HUNSPELL_AFF, HUNSPELL_DIC);
    // Converted before the loop, so the conversion stays out of Hunspell's timings.
    std::vector<std::string> utf8Wrong;
    for (const QString& w : wrongWords)
        utf8Wrong.push_back(w.toStdString());
    int hunspellOffered = 0;
    std::vector<double> hunspellMicros;
    // utf8Wrong was built from wrongWords, in the order of misspellings, so index i names the same
    // pair in both.
    for (size_t i = 0; i < utf8Wrong.size(); ++i) {
        const auto start = Clock::now();
        const std::vector<std::string> found = hunspell.suggest(utf8Wrong[i]);
        hunspellMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // Adds one when the intended word is among Hunspell's suggestions at least once.
        hunspellOffered += std::count(found.begin(), found.end(), misspellings[i].intended.toStdString()) > 0;
    }
    const Figures hunspellSuggest = Summarise(hunspellMicros);

    std::printf("Spell checker benchmark: %zu misspellings (one deletion, insertion or substitution)\n",
                misspellings.size());
    std::printf("  dictionary opened in %.1f ms\n", openMs);
    Print("word check, first pass", checkFirst);
    Print("word check (right and wrong words)", checkWarm);
    Print("suggestions, first pass", suggestFirst);
    Print("suggestions", suggestWarm);
    Print("Hunspell suggest", hunspellSuggest);
    // A ratio above one means Hunspell took longer than the warm suggestions.
    std::printf("  Hunspell / ours:  %.1fx at p50, %.1fx at mean, %.1fx at p95\n",
                hunspellSuggest.p50 / suggestWarm.p50, hunspellSuggest.mean / suggestWarm.mean,
                hunspellSuggest.p95 / suggestWarm.p95);
    std::printf("  intended word offered: ours %.1f%%, Hunspell %.1f%%\n", 100.0 * offered / misspellings.size(),
                100.0 * hunspellOffered / misspellings.size());
    std::printf("  targets: word check p95 <= 5 us: %s; suggestions p95 <= 1000 us: %s; >= 25x Hunspell at p95: %s\n",
                checkWarm.p95 <= 5 ? "met" : "MISSED", suggestWarm.p95 <= 1000 ? "met" : "MISSED",
                hunspellSuggest.p95 / suggestWarm.p95 >= 25 ? "met" : "MISSED");
    return 0;
}
