#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The answered marks a session keeps after its window is left. Mark holds
// two kinds of rows: "X" marks a position answered in the running test (row
// k for position k); "S" keeps, in Key, a question the last stored session
// answered. A bank written before the kept marks has none, and its last
// session resumes with every question unanswered.
namespace kept_marks {

inline const QString kRunning = QStringLiteral("X");
inline const QString kKept = QStringLiteral("S");

// The questions `keys` become the last session's answered ones, in place of
// those kept before, and the running test's marks are cleared: part of the
// caller's transaction. As many are kept as Mark has rows.
bool Keep(db::Database& database, const QStringList& keys);

// Clears every mark but the last session's kept ones.
bool DropRunning(db::Database& database);

// The keys of the questions the last stored session answered.
db::Read<QSet<QString>> Kept(db::Database& database);

} // namespace kept_marks
