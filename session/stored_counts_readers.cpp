// The readers of a stored session's counts (testwindow/stored_counts.h): each
// reads them from what the bank stored.
#include "db/recall_columns.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "session/kept_marks.h"
#include "testwindow/answer_count.h"
#include "testwindow/settings_row.h"
#include "testwindow/stored_counts.h"

db::Read<StoredCounts> StoredCounts::LastSession(db::Database& database, db::RowsView settings)
{
    StoredCounts counts;
    const db::Read<QSet<QString>> kept = kept_marks::Kept(database);
    if (!kept.Into(counts.keys))
        return kept.Refused();
    const auto stored = [&settings](settings1::Column column) { return settings_row::ReadText(settings, column); };
    counts.shown = test_window::ScoreBoxText{stored(settings1::Correct), stored(settings1::Incorrect),
                                             stored(settings1::Score), stored(settings1::Count)};
    return counts;
}

StoredCounts StoredCounts::OlderSession(db::RowsView recall)
{
    const auto column = [&recall](recall_table::Column column) { return recall.Text(column); };
    StoredCounts counts;
    counts.shown = test_window::ScoreBoxText{column(recall_table::Correct), column(recall_table::Incorrect),
                                             column(recall_table::Score), column(recall_table::Count)};
    return counts;
}

StoredCounts StoredCounts::WithScoreBoxOfCopy(db::RowsView copy) &&
{
    const auto column = [&copy](session_copy::Column column) { return copy.AtEOF() ? QString() : copy.Text(column); };
    const QString right = column(session_copy::Right);
    const QString wrong = column(session_copy::Wrong);
    const QString answered = fw::Trim(column(session_copy::Answered));
    shown = test_window::ScoreBoxText{
        right, wrong, column(session_copy::Score),
        !answered.isEmpty() ? answered : AnswerCount::Read(right).Plus(AnswerCount::Read(wrong)).Text()};
    return std::move(*this);
}
