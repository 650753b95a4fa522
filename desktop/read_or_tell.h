#pragma once
#include "db/record_set.h"

#include <QString>

#include <optional>

namespace desktop {

// The rows of a select into `rows`, true; when SQLite refused them, the user
// is told that `what` could not be read, and why (db::NotReadMessage), and
// false: the road acts on nothing and leaves everything as it was.
[[nodiscard]] bool ReadOrTell(const db::Selected& selected, db::RecordSet& rows,
                              const QString& what = QStringLiteral("The questions"));

// The same for a value worked out from the bank.
template <class T>
[[nodiscard]] bool ReadOrTell(const db::Read<T>& read, T& value, const QString& what = QStringLiteral("The questions"));

// ... into a value that has no empty one to fill.
template <class T>
[[nodiscard]] bool ReadOrTell(const db::Read<T>& read, std::optional<T>& value,
                              const QString& what = QStringLiteral("The questions"));

// Tells that `what` could not be read, for a failure already known.
void TellNotRead(const db::Selected& refused, const QString& what = QStringLiteral("The questions"));

template <class T> bool ReadOrTell(const db::Read<T>& read, T& value, const QString& what)
{
    if (read.Into(value))
        return true;
    TellNotRead(read.Refused(), what);
    return false;
}

template <class T> bool ReadOrTell(const db::Read<T>& read, std::optional<T>& value, const QString& what)
{
    if (read.Into(value))
        return true;
    TellNotRead(read.Refused(), what);
    return false;
}

} // namespace desktop
