// "Search" opens a small field above the tool bar; Return in it replaces the
// test's questions with every question of the bank that holds the typed text.
// When nothing does, the test goes back to the chapter (or the bank) of its key.
// The counters stay: a search is not a new test.
#include "selection/search.h"

#include "desktop/read_or_tell.h"
#include "framework/text.h"
#include "framework/timer.h"
#include "testwindow/frm_main.h"

namespace selection {

namespace {

void OpenSearchField(frmMain& w)
{
    w.txtInput->SetVisible(true);
    w.cmdSearch->SetEnabled(false);
    w.txtInput->SetFocus();
    w.SetBookmark(w.CardPosition());
}

void CloseSearchField(frmMain& w)
{
    w.txtInput->SetVisible(false);
    w.cmdSearch->SetEnabled(true);
}

void Search(frmMain& w)
{
    db::RecordSet found;
    // A refused search is told; the card keeps its question.
    if (!desktop::ReadOrTell(SelectContaining(w.ZelD, w.txtInput->Text()), found))
        return;
    // Kept by the user for the card's typing: the field stays open.
    if (found.RecordCount() > 0 ? !w.StartQuestions(found, frmMain::QuestionSet::Other()) : !w.ReloadDatabase())
        return;
    w.txtInput->SetText(QString());
    CloseSearchField(w);
    // First clears the answer state of the card; Timer5 presses it once more
    // when this key has gone through the window.
    w.cmdFirst->Push();
    w.Timer5->SetMode(fw::Timer::kSingle);
}

// Return runs the search and nothing more: the key is taken, so it presses
// no default button of the window. Every other key is typed.
bool SearchFieldKey(frmMain& w, fw::EventArgs& e)
{
    if (e.key != fw::Chr(fw::keys::Return))
        return false;
    Search(w);
    return true;
}

} // namespace

QString ContainsPattern(const QString& text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

db::Selected SelectContaining(db::Database& database, const QString& text)
{
    const QString pattern = ContainsPattern(text);
    if (!db::FitsLikePattern(pattern))
        return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE instr(UPPER(Question), UPPER(?1)) "
                                                 "OR instr(UPPER(A), UPPER(?1)) "
                                                 "OR instr(UPPER(B), UPPER(?1)) "
                                                 "OR instr(UPPER(C), UPPER(?1)) "
                                                 "OR instr(UPPER(D), UPPER(?1)) "
                                                 "OR instr(UPPER(Memo), UPPER(?1))"),
                                  {text});
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Question) LIKE UPPER(?1) "
                                             "OR UPPER(A) LIKE UPPER(?1) "
                                             "OR UPPER(B) LIKE UPPER(?1) "
                                             "OR UPPER(C) LIKE UPPER(?1) "
                                             "OR UPPER(D) LIKE UPPER(?1) "
                                             "OR UPPER(Memo) LIKE UPPER(?1)"),
                              {pattern});
}

void AddSearch(frmMain& test)
{
    test.On(frmMain::cmdSearch_Action, [&test] { OpenSearchField(test); });
    test.On(frmMain::txtInput_LostFocus, [&test] { CloseSearchField(test); });
    test.On(frmMain::txtInput_KeyDown, [&test](fw::EventArgs& e) { return SearchFieldKey(test, e); });
}

} // namespace selection
