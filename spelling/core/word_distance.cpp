/*
 * Computes Levenshtein distance in two ways: a one-row dynamic-programming table, and a
 * bit-parallel form in DistanceFrom. DistanceFrom builds per-character position masks for its word
 * once, then handles each other string in one pass of 64-bit operations. Whenever either side
 * holds surrogates, the row form over UCS-4 code points is used, so a surrogate pair counts as one
 * character. QuickScore is a separate prefix and suffix similarity that ignores case.
 */
#include "spelling/core/word_distance.h"

#include <QList>
#include <algorithm>

namespace spelling {

namespace {

// d holds the previous row, and left is the current row's cell to the left. d[j-1] is overwritten
// only after its old value has served as the diagonal.
template <class Char> int RowDistance(const Char* a, qsizetype lengthA, const Char* b, qsizetype lengthB)
{
    if (lengthA == 0)
        return static_cast<int>(lengthB);
    if (lengthB == 0)
        return static_cast<int>(lengthA);

    // Each thread reuses one buffer, so a call allocates only when b is longer than any string
    // seen before on that thread.
    static thread_local std::vector<int> d;
    d.resize(lengthB + 1);
    for (qsizetype j = 0; j <= lengthB; ++j)
        d[j] = static_cast<int>(j);

    int left = 0;
    for (qsizetype i = 1; i <= lengthA; ++i) {
        left = static_cast<int>(i);
        const Char ai = a[i - 1];
        for (qsizetype j = 1; j <= lengthB; ++j) {
            const int cost = ai == b[j - 1] ? 0 : 1;
            // The three terms are deletion, insertion and substitution (or a free match); for
            // example, "cat" to "cut" ends at 1.
            const int value = std::min({d[j] + 1, left + 1, d[j - 1] + cost});
            d[j - 1] = left;
            left = value;
        }
        d[lengthB] = left;
    }
    return left;
}

bool SameIgnoringCase(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

bool HasSurrogates(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

int LevenshteinByRow(QStringView a, QStringView b)
{
    // Code points are compared instead of units, so "a😀" against "a" gives 1, not 2.
    if (HasSurrogates(a) || HasSurrogates(b)) {
        const QList<uint> wideA = a.toUcs4();
        const QList<uint> wideB = b.toUcs4();
        return RowDistance(wideA.constData(), wideA.size(), wideB.constData(), wideB.size());
    }
    return RowDistance(a.utf16(), a.size(), b.utf16(), b.size());
}

// word_ is a view, so the string passed in must outlive this object and every call to to().
DistanceFrom::DistanceFrom(QStringView word) : word_(word)
{
    // A mask has one bit per word position, so the word must have 1 to 64 units, with no
    // surrogates.
    bitParallel_ = !word.isEmpty() && word.size() <= 64 && !HasSurrogates(word);
    if (!bitParallel_)
        return;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        // Bit i is set for each position i holding c; for example, in "abca" the mask for 'a' is
        // 0b1001.
        const quint64 bit = quint64(1) << i;
        if (c < 128) {
            asciiMasks_[c] |= bit;
            continue;
        }
        // Non-ASCII units go in a short linear list, which has at most 64 entries because the word
        // is at most 64 units long.
        auto it = std::find_if(otherMasks_.begin(), otherMasks_.end(), [c](const auto& p) { return p.first == c; });
        if (it == otherMasks_.end())
            otherMasks_.push_back({c, bit});
        else
            it->second |= bit;
    }
}

quint64 DistanceFrom::maskOf(char16_t c) const
{
    if (c < 128)
        return asciiMasks_[c];
    for (const auto& [unit, mask] : otherMasks_) {
        if (unit == c)
            return mask;
    }
    return 0;
}

int DistanceFrom::to(QStringView other) const
{
    if (!bitParallel_ || HasSurrogates(other))
        return LevenshteinByRow(word_, other);

    // Column-wise deltas of the table for the word, one text character at a
    // time; score follows the table's last row.
    const quint64 last = quint64(1) << (word_.size() - 1);
    // All vertical deltas start at +1 because the first column reads 0, 1, 2 and so on. The score
    // starts at the word's length, the bottom cell of that column.
    quint64 pv = ~quint64(0);
    quint64 mv = 0;
    int score = static_cast<int>(word_.size());
    for (QChar ch : other) {
        const quint64 eq = maskOf(ch.unicode());
        const quint64 xv = eq | mv;
        const quint64 xh = (((eq & pv) + pv) ^ pv) | eq;
        quint64 ph = mv | ~(xh | pv);
        quint64 mh = pv & xh;
        // The bit for the word's last position gives the change along the bottom row, which is the
        // running distance.
        if (ph & last)
            ++score;
        else if (mh & last)
            --score;
        ph = (ph << 1) | 1; // the table's top row grows by one per character
        mh <<= 1;
        // These are the vertical deltas for the next column, derived from this column's horizontal
        // deltas.
        pv = mh | ~(xv | ph);
        mv = ph & xv;
    }
    return score;
}

int QuickScore(QStringView a, QStringView b)
{
    // Prefix and suffix matches are counted separately. For example, "Hello" against "help"
    // matches "hel" at the start and nothing at the end, giving 57, while "aa" against "aa" gives
    // 56.
    int score = 60;
    for (qsizetype i = 0; i < a.size() && i < b.size() && SameIgnoringCase(a[i], b[i]); ++i)
        --score;
    const qsizetype shorter = std::min(a.size(), b.size());
    for (qsizetype i = 1; i <= shorter && SameIgnoringCase(a[a.size() - i], b[b.size() - i]); ++i)
        --score;
    return score;
}

} // namespace spelling
