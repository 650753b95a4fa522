#include "session/marks_cursor.h"

namespace marks_cursor {

void Step(db::RecordSet& wq, int from, int to)
{
    const int rows = wq.RecordCount();
    // Position p stands on row p - 1, or past the end once p > rows.
    for (int p = from; p < to && p <= rows; ++p)
        wq.MoveNext();
    for (int p = from; p > to; --p)
        if (p <= rows + 1)
            wq.MovePrevious();
}

} // namespace marks_cursor
