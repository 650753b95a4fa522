#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QSet>
#include <QString>

// The answered marks. Mark holds the running test's: "X" marks a position
// answered (row k for position k). The last stored session's answered
// questions are kept apart, by key, in KeptMark, so that no running mark and
// no new set's clearing reaches them, however large the session. A bank
// written before sessions kept their marks has none, and its last session
// resumes with every question unanswered. Only the test's session
// (session/session_owner.h) writes either table.
namespace kept_marks {

inline const QString kRunning = QStringLiteral("X");

// The keys of the questions the last stored session answered.
db::Read<QSet<QString>> Kept(db::Database& database);

} // namespace kept_marks
