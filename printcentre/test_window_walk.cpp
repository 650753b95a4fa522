/*
 * Walks a duplicate of the test window's record set from a 1-based position, passing each row to
 * the visitor and yielding to the event loop every so many rows. The test's own cursor moves only
 * while its position is counted, and it is put back where it was.
 */
#include "printcentre/test_window_walk.h"

#include "db/record_set.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "session/marks_cursor.h"
#include "testwindow/frm_main.h"

namespace test_window_walk {
namespace {

// The 1-based position of the question cursor (one past the last row when it
// stands past the end); the cursor is left where it was.
int PositionOf(db::RecordSet& rs)
{
    int following = 0;
    for (; !rs.AtEOF(); rs.MoveNext())
        ++following;
    for (int i = 0; i < following; ++i)
        rs.MovePrevious();
    // With 10 rows and the cursor on the fourth, following counts rows 4 to 10, giving 10 - 7 + 1
    // = 4; past the end it gives 11.
    return rs.RecordCount() - following + 1;
}

int Walk(frmMain& test, int from, const std::function<void(const db::RecordSet&)>& visit, int rowsPerYield)
{
    db::RecordSet rows = test.rs.Duplicate();
    for (int position = 1; position < from && !rows.AtEOF(); ++position)
        rows.MoveNext();
    if (rowsPerYield <= 0)
        rowsPerYield = marks_cursor::kRowsPerYield;
    int walked = 0;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        visit(rows);
        if (++walked % rowsPerYield == 0)
            fw::YieldToEventLoop();
    }
    return walked;
}

} // namespace

int FromCard(frmMain& test, const std::function<void(const db::RecordSet&)>& visit)
{
    return Walk(test, PositionOf(test.rs), visit, 0);
}

int FromFirst(frmMain& test, const std::function<void(const db::RecordSet&)>& visit, int rowsPerYield)
{
    return Walk(test, 1, visit, rowsPerYield);
}

int CardPosition(frmMain& test)
{
    return PositionOf(test.rs);
}

QString CardText(const db::RecordSet& row, const QString& column)
{
    QString text = row.Field(column).StringValue();
    // Pairs go first so that their LF is not made into a second break.
    text.replace(QStringLiteral("\r\n"), fw::CR());
    text.replace(QLatin1Char('\n'), fw::kCR);
    return text;
}

} // namespace test_window_walk
