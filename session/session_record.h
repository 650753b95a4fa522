#pragma once
#include "db/rows_view.h"

#include <QString>

class frmMain;

namespace settings_row {
class Write;
}

// The session a test leaves in the settings row: the counts, the stopwatch,
// when it began, the question it stood on and its chapter.
struct SessionRecord {
    QString correct;
    QString incorrect;
    QString score;
    QString count;
    QString stopwatch;
    QString date;
    QString time;
    QString total;   // the question's number in the bank for "All", in the chapter otherwise
    QString chapter; // the test's chapter, or "All"

    bool operator==(const SessionRecord&) const = default;
};

// The session as the test window shows it now.
SessionRecord SessionRecordOf(const frmMain& w);

// Whether the settings row `row` stands on holds `session` as
// SetSessionColumns writes it, read back as text.
bool HoldsSession(db::RowsView row, const SessionRecord& session);

// Sets the session's columns of the settings row being written.
void SetSessionColumns(settings_row::Write& write, const SessionRecord& session);
