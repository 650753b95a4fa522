#pragma once
#include "db/record_set.h"

#include <QString>

// The marks cursor wq keeps step with the question cursor: position p of the
// test stands on Mark row p. Past the last Mark row it rests past the end,
// and no step takes it further.
namespace marks_cursor {

inline const QString kSelectMarks = QStringLiteral("select ID, Key, XX from Mark");

// Long walks (over the marks, or the questions) hand control to the event
// loop once per this many rows.
inline constexpr int kRowsPerYield = 256;

// Moves wq from the row of position `from` to that of position `to`.
void Step(db::RecordSet& wq, int from, int to);

} // namespace marks_cursor
