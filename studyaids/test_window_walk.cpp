#include "studyaids/test_window_walk.h"

#include "framework/event_loop_yield.h"
#include "testwindow/frm_main.h"

namespace test_window_walk {
namespace {

// The 1-based position of the question cursor (one past the last row when it
// stands past the end). Leaves the cursor past the end.
int PositionOf(db::RecordSet& rs)
{
    int following = 0;
    for (; !rs.AtEOF(); rs.MoveNext())
        ++following;
    return rs.RecordCount() - following + 1;
}

// Walks on from the current row; the card shows the row `visit` reads.
int WalkOn(frmMain& test, const std::function<void()>& visit)
{
    int walked = 0;
    while (!test.rs.AtEOF()) {
        visit();
        ++walked;
        test.rs.MoveNext();
        test.UpdateDisplay();
        fw::YieldToEventLoop();
    }
    return walked;
}

} // namespace

int FromCard(frmMain& test, const std::function<void()>& visit)
{
    const int walked = WalkOn(test, visit);
    test.ShowPosition(test.rs.RecordCount() - walked + 1);
    return walked;
}

int FromFirst(frmMain& test, const std::function<void()>& visit)
{
    const int position = PositionOf(test.rs);
    test.rs.MoveFirst();
    test.UpdateDisplay();
    const int walked = WalkOn(test, visit);
    test.ShowPosition(position);
    return walked;
}

} // namespace test_window_walk
