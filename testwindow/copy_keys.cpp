#include "testwindow/copy_keys.h"

std::optional<QString> CopyKeys::Of(qint64 rowid) const
{
    const auto found = keys_.constFind(rowid);
    if (found == keys_.cend())
        return std::nullopt;
    return *found;
}

void CopyKeys::Settle(qint64 rowid, const QString& key)
{
    keys_.insert(rowid, key);
}

void CopyKeys::SettleNone(qint64 rowid)
{
    keys_.insert(rowid, QString());
}

namespace {

// A whole number above 0, without sign, blank or leading zero, of a key's
// length, in either spelling: QChars or UTF-8 bytes.
template <class Text, class Char> bool SavedKey(const Text& text, Char zero, Char nine)
{
    if (text.isEmpty() || text.size() > 18 || text.front() == zero)
        return false;
    for (const Char c : text)
        if (c < zero || c > nine)
            return false;
    return true;
}

} // namespace

bool CopyKeys::IsSavedKey(const QString& text)
{
    return SavedKey(text, QChar(u'0'), QChar(u'9'));
}

bool CopyKeys::IsSavedKey(QByteArrayView utf8)
{
    return SavedKey(utf8, '0', '9');
}
