/*
 * Splits text into lines and holds them as a WordList. Each line's lower-case form is packed into
 * one u16string and reached by offset and length. The hash set of those views used by
 * containsLowered is built on first use. So are the first-character and last-character buckets
 * used by the match templates in the header.
 */
#include "spelling/core/word_list.h"

namespace spelling {

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        // For example, "a\r\nb\rc\n" gives "a", "b", "c"; "\n\n" gives two empty lines; an empty
        // text gives no lines.
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

WordList::WordList(QStringList lines) : lines_(std::move(lines))
{
    offsets_.reserve(lines_.size());
    lengths_.reserve(lines_.size());
    caseMapsOneToOne_.reserve(lines_.size());
    for (const QString& line : lines_) {
        const QString lowered = line.toLower();
        offsets_.push_back(static_cast<qsizetype>(lowered_.size()));
        lengths_.push_back(lowered.size());
        // A line whose lower-case form has another length is marked false, so forEachMatch lowers
        // the piece itself rather than slicing the lowered line.
        caseMapsOneToOne_.push_back(lowered.size() == line.size());
        // Views are taken only later, through loweredView, so the buffer reallocating during this
        // loop is harmless. Once views exist, lowered_ must not change, because the set holds
        // views into it.
        lowered_.append(reinterpret_cast<const char16_t*>(lowered.constData()), lowered.size());
    }
}

bool WordList::containsLowered(QStringView lowered) const
{
    if (!loweredSet_) {
        // Built at most once per list, on the first query, even though the method is const.
        loweredSet_.emplace();
        loweredSet_->reserve(lines_.size());
        for (qsizetype i = 0; i < lines_.size(); ++i)
            loweredSet_->insert(loweredView(i));
    }
    return loweredSet_->contains(lowered);
}

QString WordList::loweredPiece(qsizetype i, qsizetype k, bool fromEnd) const
{
    const QString& line = lines_[i];
    return (fromEnd ? line.right(k) : line.left(k)).toLower();
}

const std::vector<qsizetype>* WordList::Buckets::find(char16_t c) const
{
    // Every ASCII character has a bucket, possibly empty; a non-ASCII character gets null when no
    // line starts or ends with it.
    if (c < 128)
        return &ascii[c];
    auto it = other.constFind(c);
    return it == other.cend() ? nullptr : &*it;
}

const WordList::Buckets& WordList::buckets(bool byLast) const
{
    std::optional<Buckets>& built = byLast ? byLast_ : byFirst_;
    if (!built) {
        built.emplace();
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QStringView lowered = loweredView(i);
            // Empty lines go in no bucket, so they never match.
            if (lowered.isEmpty())
                continue;
            const char16_t c = (byLast ? lowered.back() : lowered.front()).unicode();
            if (c < 128)
                built->ascii[c].push_back(i);
            else
                built->other[c].push_back(i);
        }
    }
    return *built;
}

} // namespace spelling
