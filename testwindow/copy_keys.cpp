/*
 * Keeps each copy's settled key by rowid: SettleNone stores an empty key, so Of tells a copy that
 * names none apart from one never settled.
 */
#include "testwindow/copy_keys.h"

#include "db/saved_keys.h"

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

bool CopyKeys::IsSavedKey(const QString& text)
{
    return db::IsSavedKey(QStringView(text));
}

bool CopyKeys::IsSavedKey(QByteArrayView utf8)
{
    return db::IsSavedKey(utf8);
}
