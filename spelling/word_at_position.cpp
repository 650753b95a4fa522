#include "spelling/magic_speller.h"

#include "framework/controls_text.h"

#include <algorithm>

namespace MagicSpeller {

fw::TextArea* theField = nullptr;

namespace {

// A word's bounds in a text, [start, end).
struct Span {
    int start = 0;
    int end = 0;
};

// The word found from p, whole whatever its length: the text is cleaned in a
// window around p that widens until both ends of the word lie inside it.
Span wordAround(const QString& text, int p)
{
    const int length = static_cast<int>(text.size());
    for (int reach = 32;; reach *= 4) {
        const int from = std::max(0, p - reach);
        const int to = std::min(length, p + reach);
        const QString cleaned = stripNonWordChars(text.mid(from, to - from));
        auto inWord = [&](int i) { return cleaned[i - from] != QLatin1Char(' '); };

        // The word at p; else the one ending just before p; else, when a
        // separator stands just before p ("wrnog? "), the one ending before it.
        int anchor;
        if (p < length && inWord(p))
            anchor = p;
        else if (p > 0 && inWord(p - 1))
            anchor = p - 1;
        else if (p > 1 && inWord(p - 2))
            anchor = p - 2;
        else
            return {p, p};

        int start = anchor;
        while (start > from && inWord(start - 1))
            --start;
        int end = anchor + 1;
        while (end < to && inWord(end))
            ++end;
        const bool cutAtStart = start == from && from > 0;
        const bool cutAtEnd = end == to && to < length;
        if (!cutAtStart && !cutAtEnd)
            return {start, end};
    }
}

} // namespace

void getThisWord()
{
    if (!theField)
        return;
    const QString text = theField->Text();
    const int length = static_cast<int>(text.size());
    Span word{length, length};
    if (originPos >= 0 && originPos <= length)
        word = wordAround(text, originPos);
    theField->SetSelStart(word.start);
    theField->SetSelLength(word.end - word.start);
    thisWord = theField->SelText();
}

} // namespace MagicSpeller
