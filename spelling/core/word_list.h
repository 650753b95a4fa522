#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <string>
#include <vector>

namespace spelling {

// Splits a text into lines at LF, CR LF or CR, the way a line reader does:
// line ends are dropped and a final line end opens no further line.
QStringList SplitLines(const QString& text);

// One word list held in memory: its lines in their order, plus the lower-case
// forms that every look-up compares against, laid out for fast scanning.
class WordList {
public:
    WordList() = default;
    explicit WordList(QStringList lines);
    // The membership set points into this object's own storage.
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    qsizetype size() const { return lines_.size(); }
    const QString& line(qsizetype i) const { return lines_[i]; }

    // True when some line, in lower case, is exactly `lowered`.
    bool containsLowered(QStringView lowered) const;

    // Calls visit(i) for every line, in order, whose first (or last) k
    // characters, put in lower case, equal key; key is such a lower-cased
    // piece of k characters. Lines shorter than k never match.
    template <class Visit>
    void forEachBeginningMatch(QStringView key, qsizetype k, Visit visit) const
    {
        forEachMatch(key, k, false, visit);
    }
    template <class Visit>
    void forEachEndMatch(QStringView key, qsizetype k, Visit visit) const
    {
        forEachMatch(key, k, true, visit);
    }

private:
    QStringView loweredView(qsizetype i) const
    {
        return QStringView(lowered_.data() + offsets_[i], lengths_[i]);
    }

    // The lower-case form of the line's first or last k characters.
    QString loweredPiece(qsizetype i, qsizetype k, bool fromEnd) const;

    template <class Visit>
    void forEachMatch(QStringView key, qsizetype k, bool fromEnd, Visit& visit) const
    {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const qsizetype length = lines_[i].size();
            if (length < k)
                continue;
            bool match;
            if (caseMapsOneToOne_[i]) {
                // Lower-casing kept every character in place, so the piece of
                // the lowered line is the lowered piece of the line.
                const QStringView lowered = loweredView(i);
                match = (fromEnd ? lowered.right(k) : lowered.left(k)) == key;
            } else {
                match = loweredPiece(i, k, fromEnd) == key;
            }
            if (match)
                visit(i);
        }
    }

    QStringList lines_;
    std::u16string lowered_;          // every line's lower-case form, back to back
    std::vector<qsizetype> offsets_;
    std::vector<qsizetype> lengths_;
    std::vector<bool> caseMapsOneToOne_;
    mutable std::optional<QSet<QStringView>> loweredSet_;   // built on the first membership test
};

} // namespace spelling
