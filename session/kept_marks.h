#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QList>
#include <QSet>
#include <QString>

// The answered marks. Mark holds the running test's: "X" marks a position
// answered (row k for position k). The last stored session's answered
// questions are kept apart, by key, in KeptMark, so that no running mark and
// no new set's clearing reaches them, however large the session. A bank
// written before sessions kept their marks has none, and its last session
// resumes with every question unanswered.
namespace kept_marks {

inline const QString kRunning = QStringLiteral("X");

// The questions `keys` become the last session's answered ones, in place of
// those kept before: part of the caller's transaction.
bool Keep(db::Database& database, const QSet<QString>& keys);

// Whether KeptMark holds exactly the questions `keys`, a text row each, as
// Keep writes them; false when it differs or cannot be read.
bool Holds(db::Database& database, const QSet<QString>& keys);

// Clears the running marks of these Mark rows (by ID): part of the caller's
// transaction.
bool ClearRunning(db::Database& database, const QList<qlonglong>& markIds);

// Clears every running mark (left by a test that was never left).
bool DropRunning(db::Database& database);

// The keys of the questions the last stored session answered.
db::Read<QSet<QString>> Kept(db::Database& database);

} // namespace kept_marks
