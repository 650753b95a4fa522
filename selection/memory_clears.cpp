// Wiping the learner's memories again: the memory panel's three "Clear"
// buttons and the Questions menu's clears, for the whole bank or for the
// chapter of txtK, and the question markers. Each clear is written at once as
// one transaction; only then the notice asks the user to leave the chapter,
// and a clear that could not be written is told instead.
#include "chapters/chapter_statement.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "selection/menu_item_actions.h"
#include "selection/set_loading.h"
#include "selection/loader_registration.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <utility>

#include <vector>

namespace selection {

namespace {

// A column a clear writes, the value it takes, and the memory panel's field
// that shows it for the question on the card (none for the high scores).
struct ClearedColumn {
    const char* name;
    const char* value;
    fw::TextField* frmMain::*panelField;
};

struct Clear {
    const char* table;
    std::vector<ClearedColumn> columns;
};

const Clear kSnoop{"Questions", {{"Snoop", "", &frmMain::txtSnoop}}};
const Clear kQuestionMemory{"Questions", {{"X", "", &frmMain::txtX}, {"Remember", "R", &frmMain::txtRemember}}};
const Clear kHighScores{"Chapters", {{"Line", "", nullptr}}};
const Clear kElephant{"Questions", {{"Elephant", "", &frmMain::txtElephant}}};
const Clear kMarkers{"Questions", {{"Remember", "R", &frmMain::txtRemember}}};

// "UPDATE <table> SET a = ?, b = ?", its values bound, and for a chapter
// only that chapter's rows.
bool Write(db::Database& database, const Clear& clear, const chapters::ChapterRow* chapter)
{
    QString sql = QStringLiteral("UPDATE ") + QString::fromLatin1(clear.table) + QStringLiteral(" SET ");
    db::Values values;
    for (const ClearedColumn& column : clear.columns) {
        if (!values.empty())
            sql += QStringLiteral(", ");
        sql += QString::fromLatin1(column.name) + QStringLiteral(" = ?");
        values.push_back(QString::fromLatin1(column.value));
    }
    if (chapter) {
        const chapters::Statement clear =
            chapters::Statement(sql + QStringLiteral(" WHERE "), values).Of(chapters::QuestionsOf(*chapter));
        return database.SQLExecute(clear.Sql(), clear.Values());
    }
    return database.SQLExecute(sql, values);
}

// Writes the clears as one transaction; true when all of them were stored.
bool WriteAll(frmMain& w, const std::vector<const Clear*>& clears, const chapters::ChapterRow* chapter = nullptr)
{
    return db::AllOrNothing(w.ZelD, [&] {
        for (const Clear* clear : clears)
            if (!Write(w.ZelD, *clear, chapter))
                return false;
        return true;
    });
}

QString Question(const char* first, const char* second)
{
    return QString::fromLatin1(first) + fw::CR() + fw::CR() + QString::fromLatin1(second);
}

bool Confirmed(const QString& question)
{
    return fw::MsgBox(question, fw::kYesNo | fw::kQuestionIcon) == fw::kYes;
}

// The notice after a clear that was stored; the reason after one that was not.
void Tell(frmMain& w, bool stored)
{
    if (stored)
        fw::MsgBox(QStringLiteral("Please exit out of chapter for changes to take effect."));
    else
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
}

const char* const kWhyQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kWhyElephantMemory = "The Elephant Memory remembers all the questions you incorrectly answered "
                                       "no matter if you reset the Standard Question Memory.";

// ---- the whole bank: the loaded set is not read again; the memory panel
// shows the question on the card as it is now stored.

void ClearWholeBank(frmMain& w, const QString& question, const std::vector<const Clear*>& clears)
{
    if (!Confirmed(question))
        return;
    fw::SetCursor(fw::MouseCursor::kWait);
    const bool stored = WriteAll(w, clears);
    if (stored)
        for (const Clear* clear : clears)
            for (const ClearedColumn& column : clear->columns)
                if (column.panelField)
                    (w.*column.panelField)->SetText(QString::fromLatin1(column.value));
    fw::SetCursor(fw::MouseCursor::kStandard);
    Tell(w, stored);
}

void ClearSnoopMemory(frmMain& w)
{
    ClearWholeBank(w,
                   Question("Are you sure you want to reset the Snoop Memory? ",
                            "The Snoop Memory keeps track of your answer choices for each question."),
                   {&kSnoop});
}

// The panel's button, labelled "Question Memory/High Scores", empties the
// chapters' high scores too; the menu's item keeps them.
void ClearQuestionMemoryAndHighScores(frmMain& w)
{
    ClearWholeBank(
        w,
        Question("Are you sure you want to delete the Question Memory For The Entire Database? ", kWhyQuestionMemory),
        {&kQuestionMemory, &kHighScores});
}

void ClearQuestionMemoryOfBank(frmMain& w)
{
    ClearWholeBank(
        w,
        Question("Are you sure you want to delete the Question Memory For The Entire Database? ", kWhyQuestionMemory),
        {&kQuestionMemory});
}

void ClearElephantMemoryOfBank(frmMain& w)
{
    ClearWholeBank(
        w,
        Question("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kWhyElephantMemory),
        {&kElephant});
}

// ---- one chapter: afterwards the test holds every question of the window's
// chapter as stored, from its first.

void ClearChapter(frmMain& w, const QString& question, const Clear& clear)
{
    if (!Confirmed(question))
        return;
    fw::SetCursor(fw::MouseCursor::kWait);
    const chapters::ChapterRow chapter = w.Chapter().AsChapter();
    const bool stored = WriteAll(w, {&clear}, &chapter);
    w.ReloadChapter();
    fw::SetCursor(fw::MouseCursor::kStandard);
    Tell(w, stored);
}

void ClearQuestionMemoryOfChapter(frmMain& w)
{
    ClearChapter(w,
                 Question("Are you sure you want to delete the Question Memory For This Chapter? ", kWhyQuestionMemory),
                 kQuestionMemory);
}

void ClearElephantMemoryOfChapter(frmMain& w)
{
    ClearChapter(w,
                 Question("Are you sure you want to delete the Elephant Memory For This Chapter? ", kWhyElephantMemory),
                 kElephant);
}

// "Clear Question Markers": at once, every question of the bank unanswered;
// the test then holds the whole bank from its first question, the window's
// chapter unchanged.
void ClearMarkers(frmMain& w)
{
    const bool stored = WriteAll(w, {&kMarkers});
    w.StartQuestions(question_queries::SelectWholeBank(w.ZelD), w.Chapter().IsWholeBank()
                          ? frmMain::QuestionSet::OfChapter()
                          : frmMain::QuestionSet::Other());
    Tell(w, stored);
}

void AddMemoryClears(frmMain& w)
{
    w.On(frmMain::cmdClearSnoop_Action, [&w] { ClearSnoopMemory(w); });
    w.On(frmMain::cmdClearMemory_Action, [&w] { ClearQuestionMemoryAndHighScores(w); });
    w.On(frmMain::cmdClearElephant_Action, [&w] { ClearElephantMemoryOfBank(w); });
    for (const auto& [item, action] :
         {std::pair{frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action,
                    &ClearQuestionMemoryOfChapter},
          std::pair{frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action,
                    &ClearQuestionMemoryOfBank},
          std::pair{frmMain::_ClearElephantChapter_Action, &ClearElephantMemoryOfChapter},
          std::pair{frmMain::_ClearAllElephantMemory_Action, &ClearElephantMemoryOfBank},
          std::pair{frmMain::_ClearMarkers_Action, &ClearMarkers}})
        w.On(item, selection::RunsOnWindow(w, action));
}

} // namespace

void RegisterMemoryClears()
{
    fw::Extend<frmMain>(&AddMemoryClears);
}

} // namespace selection
