#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace spelling {

// Levenshtein distance (insert, delete, substitute, each costing 1), with
// characters compared exactly and counted as characters, not UTF-16 units.
// The plain one-row table; DistanceFrom gives the same numbers faster.
int LevenshteinByRow(QStringView a, QStringView b);

// The distance from one word to many others. For a word of up to 64 UTF-16
// units it uses the bit-parallel form of the same table (Myers, Hyyrö),
// which gives exactly the same distance.
class DistanceFrom {
public:
    explicit DistanceFrom(QStringView word);
    int to(QStringView other) const;

private:
    quint64 maskOf(char16_t c) const;

    QStringView word_;
    bool bitParallel_ = false;
    std::array<quint64, 128> asciiMasks_{};
    std::vector<std::pair<char16_t, quint64>> otherMasks_;
};

// The quick score: 60, less one for each equal character from the start
// (until the first difference), less one for each from the end, over at most
// the shorter length; letter case ignored.
int QuickScore(QStringView a, QStringView b);

bool HasSurrogates(QStringView s);

} // namespace spelling
