// The readers of a stored session's counts (testwindow/stored_counts.h): each
// reads them from what the bank stored.
#include "db/recall_columns.h"
#include "db/session_copy_columns.h"
#include "session/kept_marks.h"
#include "testwindow/answer_count.h"
#include "testwindow/settings_row.h"
#include "testwindow/stored_counts.h"

// Reads the bank's last session: the kept keys through kept_marks::Kept, then the score box from
// the settings row.
db::Read<StoredCounts> StoredCounts::LastSession(db::Database& database, db::RowsView settings)
{
    StoredCounts counts;
    const db::Read<QSet<QString>> kept = kept_marks::Kept(database);
    // A refused read of the kept keys returns that refusal, and nothing is read from the settings
    // row.
    if (!kept.Into(counts.keys))
        return kept.Refused();
    const auto stored = [&settings](settings1::Column column) { return settings_row::ReadText(settings, column); };
    const QString right = stored(settings1::Correct);
    const QString wrong = stored(settings1::Incorrect);
    // The answered count goes through ReadAnswered with the right and wrong texts, and its text is
    // shown in place of the Count column as stored.
    counts.shown = test_window::ScoreBoxText{right, wrong, stored(settings1::Score),
                                             AnswerCount::ReadAnswered(stored(settings1::Count), right, wrong).Text()};
    return counts;
}

// A recall row's session carries no kept keys: only the score box is filled.
StoredCounts StoredCounts::OlderSession(db::RowsView recall)
{
    const auto column = [&recall](recall_table::Column column) { return recall.Text(column); };
    StoredCounts counts;
    const QString right = column(recall_table::Correct);
    const QString wrong = column(recall_table::Incorrect);
    counts.shown =
        test_window::ScoreBoxText{right, wrong, column(recall_table::Score),
                                  AnswerCount::ReadAnswered(column(recall_table::Count), right, wrong).Text()};
    return counts;
}

// Called on counts about to be dropped: replaces their score box with the copy's and moves them,
// keys included, into the result.
StoredCounts StoredCounts::WithScoreBoxOfCopy(db::RowsView copy) &&
{
    // A copy view at EOF reads every column as empty, so the score box goes blank.
    const auto column = [&copy](session_copy::Column column) { return copy.AtEOF() ? QString() : copy.Text(column); };
    const QString right = column(session_copy::Right);
    const QString wrong = column(session_copy::Wrong);
    shown = test_window::ScoreBoxText{right, wrong, column(session_copy::Score),
                                      AnswerCount::ReadAnswered(column(session_copy::Answered), right, wrong).Text()};
    return std::move(*this);
}
