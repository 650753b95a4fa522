#pragma once
// What a question's key is where the bank stores it as text: a saved copy's
// key (Clone), the keys a saved session's record names (CloneCounted). One
// rule for every reader, the opening's raising of the largest key given and
// a session's load alike, so a word the load leaves out is one the opening
// need not keep above.
#include <QByteArrayView>
#include <QStringView>

namespace db {

// The longest key: a key of more digits might not fit a 64-bit number.
inline constexpr int kKeyDigits = 18;

// IsSavedKey in either spelling: QChars or UTF-8 bytes. Inline: the opening
// tests every word of every record.
template <class Text, class Char> constexpr bool IsSavedKeyIn(const Text& text, Char zero, Char nine)
{
    if (text.isEmpty() || text.size() > kKeyDigits || text.front() == zero)
        return false;
    for (const Char c : text)
        if (c < zero || c > nine)
            return false;
    return true;
}

// Whether a text is a key as this program writes keys: a whole number above
// 0, without sign, blank or leading zero, of at most kKeyDigits digits.
inline bool IsSavedKey(QStringView text)
{
    return IsSavedKeyIn(text, QChar(u'0'), QChar(u'9'));
}
// ... of a text's UTF-8 bytes, read without making the text.
inline bool IsSavedKey(QByteArrayView utf8)
{
    return IsSavedKeyIn(utf8, '0', '9');
}

// Each word of a saved session's record as the save joins its keys: words
// separated by spaces, none empty (a run of spaces, or one at either end,
// makes no word). `visit` gets each as a view of `keys`.
template <class View, class Visit> void ForEachRecordWord(View keys, Visit visit)
{
    qsizetype start = 0;
    for (qsizetype at = 0; at <= keys.size(); ++at) {
        if (at < keys.size() && keys[at] != u' ')
            continue;
        if (at > start)
            visit(keys.sliced(start, at - start));
        start = at + 1;
    }
}

} // namespace db
