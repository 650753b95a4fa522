/*
 * Accepts a text as a saved key only when it is one to kKeyDigits digits with no leading zero,
 * checking QChar text and UTF-8 bytes through one shared template.
 */
#include "db/saved_keys.h"

namespace db {

namespace {

// In either spelling: QChars or UTF-8 bytes.
template <class Text, class Char> bool SavedKey(const Text& text, Char zero, Char nine)
{
    if (text.isEmpty() || text.size() > kKeyDigits || text.front() == zero)
        return false;
    for (const Char c : text)
        if (c < zero || c > nine)
            return false;
    return true;
}

} // namespace

bool IsSavedKey(QStringView text)
{
    return SavedKey(text, QChar(u'0'), QChar(u'9'));
}

bool IsSavedKey(QByteArrayView utf8)
{
    return SavedKey(utf8, '0', '9');
}

} // namespace db
