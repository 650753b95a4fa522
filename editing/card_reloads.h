#pragma once
#include "db/rows_view.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <functional>

namespace editing {

// An edit's Update, Save and Delete come back to the same question: the
// set the window holds (Save: its chapter, which the new question joins)
// read again, the card, marks and counters as they were.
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
    // The set the window holds read again, on the card's own row `card` (a
    // copy's row, else its question's key), else on `position`.
    static bool ReadSetAgain(frmMain& w, const question_queries::RowName& card, int position)
    {
        return w.ReadSetAgain(frmMain::SameQuestionReload(), card.key, card.row, position);
    }
};

} // namespace editing
