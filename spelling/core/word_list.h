#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace spelling {

// Splits a text into lines at LF, CR LF or CR, the way a line reader does:
// line ends are dropped and a final line end opens no further line.
QStringList SplitLines(const QString& text);

// One word list held in memory: its lines in their order, plus the lower-case
// forms that every look-up compares against.
class WordList {
public:
    WordList() = default;
    explicit WordList(QStringList lines);
    // The look-up structures point into this object's own storage.
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    qsizetype size() const { return lines_.size(); }
    const QString& line(qsizetype i) const { return lines_[i]; }

    // True when some line, in lower case, is exactly `lowered`.
    bool containsLowered(QStringView lowered) const;

    // Calls visit(i) for every line, in order, whose first (or last) k
    // characters, put in lower case, equal key; key is such a lower-cased
    // piece of k characters. Lines shorter than k never match.
    template <class Visit> void forEachBeginningMatch(QStringView key, qsizetype k, Visit visit) const
    {
        forEachMatch(key, k, false, visit);
    }
    template <class Visit> void forEachEndMatch(QStringView key, qsizetype k, Visit visit) const
    {
        forEachMatch(key, k, true, visit);
    }

private:
    // Line numbers, in order, by the first or last character of their lower-case form.
    struct Buckets {
        std::array<std::vector<qsizetype>, 128> ascii;
        QHash<char16_t, std::vector<qsizetype>> other;
        const std::vector<qsizetype>* find(char16_t c) const;
    };

    QStringView loweredView(qsizetype i) const { return QStringView(lowered_.data() + offsets_[i], lengths_[i]); }

    // The lower-case form of the line's first or last k characters.
    QString loweredPiece(qsizetype i, qsizetype k, bool fromEnd) const;
    const Buckets& buckets(bool byLast) const;

    template <class Visit> void forEachMatch(QStringView key, qsizetype k, bool fromEnd, Visit& visit) const
    {
        if (key.isEmpty())
            return;
        // A line whose lowered piece equals the key has the key's first (or
        // last) character there, and so does its whole lowered form.
        const std::vector<qsizetype>* candidates =
            buckets(fromEnd).find(fromEnd ? key.back().unicode() : key.front().unicode());
        if (!candidates)
            return;
        for (qsizetype i : *candidates) {
            if (lines_[i].size() < k)
                continue;
            bool match;
            if (caseMapsOneToOne_[i]) {
                // Lower-casing kept every character in place, so the piece of
                // the lowered line is the lowered piece of the line.
                const QStringView lowered = loweredView(i);
                const QStringView piece = fromEnd ? lowered.right(k) : lowered.left(k);
                match = piece.size() == key.size() &&
                    std::char_traits<char16_t>::compare(piece.utf16(), key.utf16(), key.size()) == 0;
            } else {
                match = loweredPiece(i, k, fromEnd) == key;
            }
            if (match)
                visit(i);
        }
    }

    QStringList lines_;
    std::u16string lowered_; // every line's lower-case form, back to back
    std::vector<qsizetype> offsets_;
    std::vector<qsizetype> lengths_;
    std::vector<bool> caseMapsOneToOne_;
    // Built when first needed: a list read only by the word check never
    // needs buckets, one read only for suggestions never needs the set.
    mutable std::optional<QSet<QStringView>> loweredSet_;
    mutable std::optional<Buckets> byFirst_;
    mutable std::optional<Buckets> byLast_;
};

} // namespace spelling
