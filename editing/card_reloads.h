#pragma once
#include "db/rows_view.h"
#include "testwindow/frm_main.h"

#include <functional>

namespace editing {

// An edit's Update, Save and Delete come back to the same question: the
// window's chapter read again, the card, marks and counters as they were.
// These alone hold the test window's token for it.
struct CardReloads {
    static bool ReadAgain(frmMain& w, const std::function<int(db::RowsView)>& positionIn)
    {
        return w.ReadChapterAgain(frmMain::SameQuestionReload(), positionIn);
    }
    static bool ReadAgain(frmMain& w, int position)
    {
        return w.ReadChapterAgain(frmMain::SameQuestionReload(), position);
    }
};

} // namespace editing
