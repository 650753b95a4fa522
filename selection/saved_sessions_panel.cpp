#include "selection/saved_sessions_panel.h"

#include "chapters/chapter_statement.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/recall_columns.h"
#include "db/session_copy_columns.h"
#include "db/transaction.h"
#include "desktop/read_or_tell.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "selection/set_loading.h"
#include "session/counted_record.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/percentage.h"
#include "testwindow/stored_counts.h"

namespace selection {

namespace {

QString LoadQuestion(const QString& id)
{
    return QStringLiteral("Are you sure you would like to resume Saved Session ") + id + QStringLiteral("? ");
}

// The question card back in place of the panel.
void ClosePanel(frmMain& w)
{
    w.CanRecall->SetVisible(false);
    w.GroupBox14->SetVisible(true);
    w.Canvas1->SetVisible(true);
    w.cmdRecall->SetEnabled(true);
    w.cmdClone->SetEnabled(true);
}

// One list row per run of rows with the same session number, from the run's
// first row. The chosen session (txtID, txtChapter2) stays as it was.
// False, told, and the list as it was, when the sessions cannot be read.
bool FillList(frmMain& w)
{
    db::RecordSet rows;
    if (!desktop::ReadOrTell(
            w.ZelD.SQLSelect(chapters::Statement(QStringLiteral("SELECT Bookmark, Time, Date, "))
                                 .ChapterColumn()
                                 .Then(QStringLiteral(", Score FROM Clone ORDER BY rowid"))
                                 .Sql()),
            rows, QStringLiteral("The saved sessions")))
        return false;
    const char* headings[] = {"ID", "Time", "Date", "Chapter", "Score"};
    for (int column = 0; column < 5; ++column)
        w.List2->SetHeading(column, QLatin1String(headings[column]));
    {
        fw::ListFill sessions(*w.List2);
        bool first = true;
        for (; !rows.AtEOF(); rows.MoveNext()) {
            const QString bookmark = rows.Field(session_copy::Bookmark).StringValue();
            if (first || bookmark != w.txtLook->Text()) {
                QStringList cells;
                for (int column = 1; column <= 4; ++column)
                    cells.append(rows.IdxField(column).StringValue());
                cells.append(Percentage::Read(rows.IdxField(5).StringValue()).Figure());
                if (!sessions.Add(cells))
                    break;
            }
            w.txtLook->SetText(bookmark);
            first = false;
        }
    }
    // The long time the window shows carries its zone on this platform,
    // wider than the column's design width: the column fits it, the
    // chapter's giving up the room it does not need.
    w.List2->WidenToText(1, 3);
    return true;
}

void OpenPanel(frmMain& w)
{
    // Sessions that cannot be read are told, and no panel opens to show an
    // empty list as if there were none.
    if (!FillList(w))
        return;
    w.cmdCancel1->Push(); // the multi-chapter panel closes first
    w.Canvas1->SetVisible(false);
    w.GroupBox14->SetVisible(false);
    w.cmdRecall->SetEnabled(false);
    w.cmdClone->SetEnabled(false);
    w.CanRecall->SetVisible(true);
    // The card is hidden behind the panel: Return loads the chosen session
    // (nothing while none is chosen) and never moves the hidden card.
    w.cmdLoad->SetDefault(true);
    w.KeepKeysInPanel(w.CanRecall);
}

void ChooseSession(frmMain& w)
{
    const int row = w.List2->ListIndex();
    if (row < 0)
        return;
    w.txtID->SetText(w.List2->Cell(row, 0));
    w.txtChapter2->SetText(w.List2->Cell(row, 3));
    const bool chosen = !w.txtChapter2->Text().isEmpty();
    w.cmdLoad->SetEnabled(chosen);
    w.cmdDelete2->SetEnabled(chosen);
}

void ForgetChoice(frmMain& w)
{
    w.txtID->SetText(QString());
    w.txtChapter2->SetText(QString());
    w.cmdLoad->SetEnabled(false);
    w.cmdDelete2->SetEnabled(false);
}

// The copy a session was saved at, in its rows `session` (standing on the
// first): the one that names the key the save stored, found as every
// question is found again; by the number of its question in the bank
// (MarkLast, a Call, which the hub's Copy repeats) only where the session
// stores no key (an earlier version saved it) or no copy names it now; the
// first when neither finds one.
int PositionSavedAt(db::RowsView session, const CopyKeys& copies)
{
    const int byKey = question_queries::PositionOfKey(session, session.Text(session_copy::LastKey), copies);
    return byKey > 0 ? byKey : set_loading::PositionWhere(session, questions::Call, session.Text(session_copy::MarkLast));
}

// The session's questions become the test, with the counters of the save, on
// the question that was on the card when it was saved.
void LoadSession(frmMain& w)
{
    const QString id = w.txtID->Text();
    if (id.isEmpty())
        return;
    db::RecordSet session;
    if (!desktop::ReadOrTell(SelectSession(w.ZelD, id), session, QStringLiteral("The saved session")))
        return;
    if (session.AtEOF())
        return; // nothing chosen, or a session deleted since
    if (!fw::AskYesNo(LoadQuestion(id)))
        return;
    // The card's typing settled before the card is told it shows copies:
    // storing or dropping it shows the card's own question again.
    if (!frmMain::LeaveOpenTest(frmMain::Road::kNewSet).Stored())
        return;
    // What the session counted, which the window takes with its copies: the
    // questions it answered count no more. A copy's key names its question
    // for life, and each copy's name is settled here, by its row.
    std::optional<StoredCounts> counted;
    if (!desktop::ReadOrTell(StoredCounts::SavedSession(w.ZelD, session), counted, QStringLiteral("The saved session")))
        return;
    // Copies, with the counts of the save: no chapter's high score rests on
    // them. The window is on the chapter of the copy it opens on. The session
    // the window holds is filed first; when it cannot be, the test goes on.
    const int position = PositionSavedAt(session, counted->Copies());
    // The chapter of the copy it opens on, read in place: the set is large,
    // and the window moves its own cursor to that copy anyway.
    for (int p = 1; p < position && !session.AtEOF(); ++p)
        session.MoveNext();
    const QString chapterName = session.AtEOF() ? QString() : session.Field(questions::Chapter).StringValue();
    // The counts it stored are on the copy it opens on.
    StoredCounts counts = std::move(*counted).WithScoreBoxOfCopy(session);
    session.MoveFirst();
    chapters::ChapterRow chapter;
    const bool chapterRead =
        desktop::ReadOrTell(chapters::RowNamed(w.ZelD, chapterName), chapter, QStringLiteral("The session's chapter"));
    // The card takes the session's counts as it shows its question.
    w.txtCloneTell->SetText(QStringLiteral("Clone"));
    if (!w.StartQuestions(session,
                          chapterRead ? frmMain::QuestionSet::StoredSession(chapter, std::move(counts))
                                      : frmMain::QuestionSet::StoredSession(std::move(counts)),
                          position)) {
        w.txtCloneTell->SetText(QString());
        return;
    }
    ClosePanel(w);
}

void LoadOnDoubleClick(frmMain& w)
{
    w.Canvas1->SetVisible(true);
    w.cmdLoad->Push();
}

void DeleteSession(frmMain& w)
{
    const QString id = w.txtID->Text();
    if (id.isEmpty())
        return;
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete Session ID ") + id + QStringLiteral("? ")))
        return;
    if (!db::AllOrNothing(w.ZelD, [&] {
            return w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone WHERE UPPER(Bookmark) = UPPER(?)"), {id}) &&
                counted_record::Delete(w.ZelD, id);
        })) {
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
        return;
    }
    for (int row = w.List2->ListCount() - 1; row >= 0; --row)
        if (fw::Same(w.List2->Cell(row, 0), id))
            w.List2->RemoveRow(row);
    ForgetChoice(w);
}

void DeleteAllSessions(frmMain& w)
{
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete all save Sessions? ")))
        return;
    if (!db::AllOrNothing(w.ZelD, [&] {
            return w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone")) && counted_record::DeleteEvery(w.ZelD);
        })) {
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
        return;
    }
    w.List2->DeleteAllRows();
    ForgetChoice(w);
}

// A session of the older form, kept in a row of Recall: its chapter (or the
// whole bank) read afresh, on its question, with its counters. Its button is
// hidden and disabled and nothing presses it.
void LoadOldSession(frmMain& w)
{
    const QString id = w.txtID->Text();
    if (!fw::AskYesNo(LoadQuestion(id))) {
        (void)w.LeaveForHub(); // kept for typing not stored: the panel stays
        return;
    }
    db::RecordSet old;
    if (!desktop::ReadOrTell(
            w.ZelD.SQLSelect(QStringLiteral("SELECT * FROM Recall WHERE UPPER(ID) = UPPER(?)"), {id}), old,
            QStringLiteral("The saved session")))
        return;
    auto column = [&old](recall_table::Column column) { return old.Field(column).StringValue(); };
    chapters::ChapterRow chapter;
    if (!desktop::ReadOrTell(chapters::RowNamed(w.ZelD, column(recall_table::Chapter)), chapter,
                             QStringLiteral("The session's chapter")))
        return;
    const bool wholeBank = question_queries::IsWholeBank(column(recall_table::Chapter));
    const QString number = wholeBank ? column(recall_table::Call) : column(recall_table::QNUM);
    // The counts of an old session: no high score rests on them.
    if (!set_loading::StartAtStoredNumber(w, chapter, number, StoredCounts::OlderSession(old)))
        return;
    w.txtChapter2->SetText(column(recall_table::Chapter));
    w.txtQNUMLook->SetText(number);
    w.CanRecall->SetVisible(false);
    w.cmdClone->SetEnabled(true);
}

void StandardPointer(frmMain& w)
{
    fw::SetControlCursor(w.CanRecall->Widget(), fw::MouseCursor::kStandard);
}

void FingerOverList(frmMain& w)
{
    fw::SetControlCursor(w.List2->Widget(), fw::MouseCursor::kFinger);
}

void PressExit(frmMain& w)
{
    w.cmdExit->Push();
}

} // namespace

db::Selected SelectSession(db::Database& database, const QString& bookmark)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE UPPER(Bookmark) = UPPER(?) ORDER BY rowid"),
                              {bookmark});
}

void AddSavedSessionsPanel(frmMain& test)
{
    test.On(frmMain::cmdRecall_Action, [&test] { OpenPanel(test); });
    test.On(frmMain::List2_Change, [&test] { ChooseSession(test); });
    test.On(frmMain::List2_DoubleClick, [&test] { LoadOnDoubleClick(test); });
    test.On(frmMain::List2_MouseEnter, [&test] { FingerOverList(test); });
    test.On(frmMain::CanRecall_MouseEnter, [&test] { StandardPointer(test); });
    test.On(frmMain::cmdLoad_Action, [&test] { LoadSession(test); });
    test.On(frmMain::cmdDelete2_Action, [&test] { DeleteSession(test); });
    test.On(frmMain::cmdDeleteAll_Action, [&test] { DeleteAllSessions(test); });
    test.On(frmMain::cmdCancel2_Action, [&test] { ClosePanel(test); });
    test.On(frmMain::cmdOldLoad_Action, [&test] { LoadOldSession(test); });
    test.On(frmMain::Timer6_Action, [&test] { PressExit(test); });
    test.On(frmMain::Timer7_Action, [&test] { PressExit(test); });
}

} // namespace selection
