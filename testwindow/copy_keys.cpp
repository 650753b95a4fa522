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

void CopyKeys::SettleNone(qint64 rowid, const QStringList& couldBe)
{
    keys_.insert(rowid, QString());
    if (!couldBe.isEmpty())
        couldBe_.insert(rowid, couldBe);
}

bool CopyKeys::IsSavedKey(const QString& text)
{
    if (text.isEmpty() || text.size() > 18 || text.front() == u'0')
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
