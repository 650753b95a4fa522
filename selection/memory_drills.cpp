// The memory drills: the test window's set becomes the questions one memory
// selects (never answered, answered wrongly last time, ever answered wrongly
// in Elephant mode), from the hub's launchers (of the chapter their request
// names) or the Questions menu (of the window's chapter). A drill
// is no new test: the counters go on. An empty drill
// leaves the test's own questions in place and goes back to the hub as
// File > Exit does, except the hub's Elephant drill, which reloads the whole
// chapter (or bank) and stays.
#include "contents/frm_contents.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "selection/menu_item_actions.h"
#include "selection/set_loading.h"
#include "selection/loader_registration.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace selection {

namespace {

enum class Scope {
    kHubRequest, // the chapter (or the whole bank) the hub's request names
    kChapter,   // the test window's chapter; the bank for a window on the bank, which has no chapter
    kWholeBank,
};

enum class WhenEmpty {
    kBackToHub,
    kWholeSetAndHub, // the full chapter or bank loaded, the hub shown beside it
};

struct Drill {
    questions::Column column; // the memory's column
    const char* marked; // its value for the questions drilled
    Scope scope;
    QString emptyMessage;
    WhenEmpty whenEmpty = WhenEmpty::kBackToHub;
};

QString NoWrongAnswers()
{
    return QStringLiteral("You have no incorrectly answered questions currently stored.");
}

// The chapter a drill of this scope drills, and holds afterwards.
chapters::ChapterRow ChapterOf(const frmMain& w, Scope scope)
{
    switch (scope) {
    case Scope::kHubRequest: return w.HubRequest().chapter;
    case Scope::kChapter: return w.Chapter();
    case Scope::kWholeBank: break;
    }
    return chapters::ChapterRow::WholeBank();
}

// What a drill of `chapter` is: of the window's own chapter, or other
// questions while the window stays on its chapter.
frmMain::QuestionSet SetOf(const frmMain& w, const chapters::ChapterRow& chapter)
{
    return chapter == w.Chapter() ? frmMain::QuestionSet::OfChapter() : frmMain::QuestionSet::Other();
}

// The hub's Elephant drill found nothing: the test goes on with every
// question of the requested chapter, or of the bank.
void LoadWholeSetAndShowHub(frmMain& w)
{
    const chapters::ChapterRow chapter = ChapterOf(w, Scope::kHubRequest);
    if (w.StartQuestions(chapters::SelectQuestions(w.ZelD, chapter), SetOf(w, chapter)))
        fw::Win<frmContents>().Show();
}

void RunDrill(frmMain& w, const Drill& drill)
{
    const QString marked = QString::fromLatin1(drill.marked);
    const chapters::ChapterRow chapter = ChapterOf(w, drill.scope);
    db::RecordSet found;
    // A refused read is no empty drill: told, and the test goes on as it was.
    if (!desktop::ReadOrTell(set_loading::SelectMarkedIn(w.ZelD, drill.column, marked, chapter), found))
        return;
    if (!set_loading::FindsNothing(found)) {
        w.StartQuestions(std::move(found), SetOf(w, chapter));
        return;
    }
    // Nothing to drill: the test keeps its own questions, and leaves with them.
    if (drill.whenEmpty == WhenEmpty::kBackToHub) {
        set_loading::BackToHub(w, drill.emptyMessage);
        return;
    }
    fw::MsgBox(drill.emptyMessage);
    LoadWholeSetAndShowHub(w);
}

// ---- the hub's hidden buttons

void DrillUnanswered(frmMain& w)
{
    RunDrill(w,
             {questions::Remember, "R", Scope::kHubRequest,
              QStringLiteral("You have no unanswered questions currently stored.")});
}

void DrillElephantFromHub(frmMain& w)
{
    const QString message = QStringLiteral("You have no Elephant Memory questions currently stored.") + fw::CR() +
        fw::CR() + QStringLiteral("Question Database Resetting.");
    RunDrill(w, {questions::Elephant, "X", Scope::kHubRequest, message, WhenEmpty::kWholeSetAndHub});
}

void DrillWrongAnswersFromHub(frmMain& w)
{
    RunDrill(w, {questions::X, "X", Scope::kHubRequest, NoWrongAnswers()});
}

// ---- the Questions menu

void DrillWrongAnswersOfChapter(frmMain& w)
{
    RunDrill(w, {questions::X, "X", Scope::kChapter, NoWrongAnswers()});
}

void DrillAllWrongAnswers(frmMain& w)
{
    RunDrill(w, {questions::X, "X", Scope::kWholeBank, NoWrongAnswers()});
}

void DrillElephantOfChapter(frmMain& w)
{
    RunDrill(w, {questions::Elephant, "X", Scope::kChapter, NoWrongAnswers()});
}

void DrillAllElephant(frmMain& w)
{
    RunDrill(w, {questions::Elephant, "X", Scope::kWholeBank, NoWrongAnswers()});
}

void AddMemoryDrills(frmMain& w)
{
    w.On(frmMain::cmdUnanswered_Action, [&w] { DrillUnanswered(w); });
    w.On(frmMain::cmdElephant_Action, [&w] { DrillElephantFromHub(w); });
    w.On(frmMain::cmdResume3_Action, [&w] { DrillWrongAnswersFromHub(w); });
    for (const auto& [item, action] :
         {std::pair{frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action,
                    &DrillWrongAnswersOfChapter},
          std::pair{frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action,
                    &DrillAllWrongAnswers},
          std::pair{frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action, &DrillElephantOfChapter},
          std::pair{frmMain::_QuestionsAllElephant_Action, &DrillAllElephant}})
        w.On(item, selection::RunsOnWindow(w, action));
}

} // namespace

void RegisterMemoryDrills()
{
    fw::Extend<frmMain>(&AddMemoryDrills);
}

} // namespace selection
