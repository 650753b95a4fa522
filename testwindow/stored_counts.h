#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/copy_keys.h"
#include "testwindow/score_box.h"

#include <optional>

class TestSession;

// What a stored session hands back to the test window as its set is loaded
// (the resume, a saved session, the last session's report): the questions it
// counted, by key; for a saved session, the key each of its copies names,
// settled once by the copy's row, and the answered copies that name none, by
// their rows. Made only by its readers, from what the
// bank stored: no count of a session comes from anywhere but its answers
// and the bank.
class StoredCounts {
public:
    // Each reader is defined only at its home (session/stored_counts_readers.cpp,
    // session/saved_session_counts.cpp): the link check refuses a definition
    // elsewhere.
    // The last stored session: the questions KeptMark holds, and the score
    // box of the settings row `settings` read.
    [[nodiscard]] static db::Read<StoredCounts> LastSession(db::Database& database, db::RowsView settings);
    // An older session (a row of Recall as read): its score box, no questions.
    static StoredCounts OlderSession(db::RowsView recall);
    // These counts with the score box a saved session's copy `copy` stored
    // (its right, wrong and answered counts, its score; a session an older
    // version saved kept no answered count, and answered its right and wrong
    // ones).
    StoredCounts WithScoreBoxOfCopy(db::RowsView copy) &&;
    // What a saved session counted, from its copies just read (`copies`, in
    // their order, standing on the first): the keys its record holds (what
    // the save counted, whatever became of its copies since), and the key
    // each copy names. A key names its question for life, also once it is
    // deleted. A copy without a key as the save writes it names none in a
    // session with a record (it was named as the record was made); in one
    // without (an earlier version saved it, and it came after the opening
    // that named the sessions then in the bank) it is named by the rule of
    // copy_naming (session/copy_naming.h), in memory, and the answered
    // copies count what they name. A copy that names none counts by its own
    // row where the save marked it answered. The refused read when the
    // record, the bank's questions or chapters cannot be read.
    [[nodiscard]] static db::Read<StoredCounts> SavedSession(db::Database& database, db::RowsView copies);
    // The keys a saved session's copies name, each by its row: what finds
    // the copy a session was saved at (question_queries::PositionOfKey).
    const CopyKeys& Copies() const { return copies; }

private:
    friend class TestSession;
    StoredCounts() = default;

    QSet<QString> keys;
    CopyKeys copies;          // a saved session's copies: the key each names, by its row
    QSet<qint64> keylessRows; // its answered copies that name none: their rows
    // The score box it stored, which the session's counts start from;
    // nothing where the session keeps its own (a report's printout).
    std::optional<test_window::ScoreBoxText> shown;
};
