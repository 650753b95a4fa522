#pragma once
#include <QHash>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The question each copy of a loaded saved session names, kept by the
// copy's own row (its rowid in Clone), never by its place in the set: a
// Delete, a re-read or any other change of the loaded set leaves every copy
// with its own name. A copy whose text is a key as the save writes it names
// that key; one with none, or with other text, names the question it was
// matched to when the session was loaded (StoredCounts::SavedSession),
// else none (an empty key): that match is settled once, at the load, and kept
// here. A copy that names none counts by its own row alone.
class CopyKeys {
public:
    // The key settled for the copy of row `rowid` (empty: it names none);
    // nothing when none was settled for it.
    std::optional<QString> Of(qint64 rowid) const;
    void Settle(qint64 rowid, const QString& key);
    // The copy of row `rowid` names none.
    void SettleNone(qint64 rowid);
    bool IsEmpty() const { return keys_.isEmpty(); }

    // Whether a copy's text is a key as the save writes it: the bank's one
    // rule (db::IsSavedKey, db/saved_keys.h).
    static bool IsSavedKey(const QString& text);
    // ... of a text's UTF-8 bytes, read without making the text.
    static bool IsSavedKey(QByteArrayView utf8);

private:
    QHash<qint64, QString> keys_;
};
