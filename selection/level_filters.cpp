// The Questions menu's level filters and orders: each reads the window's
// chapter (or the whole bank) again, narrowed to one level, both levels, in
// stored order or shuffled. They do not combine: each starts from the chapter
// alone. None is a new test: the counters go on.
#include "chapters/chapter_statement.h"
#include "db/question_columns.h"
#include "desktop/read_or_tell.h"
#include "framework/window_extensions.h"
#include "selection/menu_item_actions.h"
#include "selection/set_loading.h"
#include "selection/loader_registration.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace selection {

namespace {

// Only this level of the loaded chapter or bank; none of it: back to the hub.
void ShowLevel(frmMain& w, const QString& level)
{
    db::RecordSet found;
    if (!desktop::ReadOrTell(set_loading::SelectMarkedIn(w.ZelD, questions::FF, level, w.Chapter()), found))
        return;
    if (set_loading::FindsNothing(found))
        set_loading::BackToHub(w, QStringLiteral("THERE ARE NO LEVEL ") + level + QStringLiteral(" QUESTIONS."));
    else
        w.StartQuestions(std::move(found), frmMain::QuestionSet::OfChapter());
}

void ShowLevel1(frmMain& w)
{
    ShowLevel(w, QStringLiteral("1"));
}

void ShowLevel2(frmMain& w)
{
    ShowLevel(w, QStringLiteral("2"));
}

// Both levels and the stored order are one and the same load: the chapter,
// or the bank, in the table's own order. An empty set is an empty card.
void ShowInStoredOrder(frmMain& w)
{
    w.ReloadDatabase();
}

void Shuffle(frmMain& w)
{
    const chapters::Statement shuffled =
        chapters::Statement(QStringLiteral("select ") + questions::SelectList() + QStringLiteral(" from Questions WHERE "))
            .Of(chapters::QuestionsOf(w.Chapter()))
            .Then(QStringLiteral(" order by random()"));
    w.StartQuestions(w.ZelD.SQLSelect(shuffled.Sql(), shuffled.Values()),
                     frmMain::QuestionSet::OfChapter());
}

void AddLevelFilters(frmMain& w)
{
    for (const auto& [item, action] :
         {std::pair{frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action, &ShowLevel1},
          std::pair{frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action, &ShowLevel2},
          std::pair{frmMain::_QuestionsResetToDisplayBothLevels_Action, &ShowInStoredOrder},
          std::pair{frmMain::_QuestionsOrderQuestions_Action, &ShowInStoredOrder},
          std::pair{frmMain::_QuestionsRamdomizeQuestions_Action, &Shuffle}})
        w.On(item, selection::RunsOnWindow(w, action));
}

} // namespace

void RegisterLevelFilters()
{
    fw::Extend<frmMain>(&AddLevelFilters);
}

} // namespace selection
