#pragma once
#include "chapters/chapter_queries.h"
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
    QString key;     // its key, which Resume stands on; empty when the card holds no question a key names
    QString chapter; // the test's chapter, or "All"

    bool operator==(const SessionRecord&) const = default;
};

// What the screen holds of a session when it is filed: the counts, the
// stopwatch and the start as shown, the window's chapter and the card's
// question. Which chapter the session is filed under, and so which number
// names the question it was left at, the filing decides. The card's question
// is named by its key, never by the chapter its loaded row says: the hub may
// have renamed or merged that chapter since the row was read.
struct SessionScreen {
    SessionRecord shown;         // its chapter and total are the filing's
    chapters::ChapterRow window; // the chapter the window is on
    QString numberInChapter;     // the card's question number in its chapter
    QString numberInBank;        // ... and in the bank
    bool cardHoldsQuestion = false;
    QString cardKey; // the card's question's key, as the session knows it; empty for a copy that names none
};

// What a filing stores: the session's record and the chapter row it names.
struct SessionFiling {
    chapters::ChapterRow chapter;
    SessionRecord record;
};

// The session as the test window shows it now.
SessionScreen SessionScreenOf(const frmMain& w);

// Whether the settings row `row` stands on holds `session` as
// SetSessionColumns writes it, read back as text.
bool HoldsSession(db::RowsView row, const SessionRecord& session);

// Sets the session's columns of the settings row being written.
void SetSessionColumns(settings_row::Write& write, const SessionRecord& session);
