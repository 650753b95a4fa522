// Leaving the test: the Exit button and File > Exit store the session in the
// settings row with its answered marks, go back to the hub and close the
// window; only the Exit button records a new high score. Typing on the card
// not yet stored is asked about first. A new session in the open window files
// the one it replaces in the same way.
#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "contents/frm_contents.h"
#include "db/chapter_columns.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/card_edits.h"
#include "session/kept_marks.h"
#include "session/session_record.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The question the session was left at: its number in the bank for a test
// of the whole bank, its number in the chapter otherwise.
QString QuestionLeftAt(const frmMain& w)
{
    return w.Chapter().IsWholeBank() ? w.txtCall->Text() : w.txtQNUM->Text();
}

// The chapter the session is filed under, so that Resume opens a set that
// holds every question the test held, at the question it stood on: the
// window's chapter when its questions (for a saved session's copies, the
// questions they were copied from) are all that chapter's now; else the one
// chapter that holds them all (a multi-chapter test of one chapter made on
// a window showing another); else the whole bank.
chapters::ChapterRow ChapterOfTheSession(frmMain& w)
{
    const chapters::ChapterRow& window = w.Chapter();
    if (window.IsWholeBank())
        return window;
    const chapters::Statement own =
        chapters::Statement(QStringLiteral("SELECT ID FROM Questions WHERE ")).Of(chapters::QuestionsOf(window));
    db::RecordSet rows;
    if (!w.ZelD.SQLSelect(own.Sql(), own.Values()).Into(rows))
        return window; // not read: filed as the window shows it
    QSet<QString> ofWindow;
    for (; !rows.AtEOF(); rows.MoveNext())
        ofWindow.insert(rows.IdxField(1).StringValue());

    bool anyOfWindow = false;
    QSet<QString> elsewhere; // the chapters, as stored, of the questions not the window's
    QStringList others;      // the keys of those questions
    for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext()) {
        const QString key = question_queries::QuestionKey(row);
        if (key.isEmpty())
            elsewhere.insert(row.Field(questions::Chapter).StringValue());
        else if (ofWindow.contains(key))
            anyOfWindow = true;
        else
            others.append(key);
    }
    if (!others.isEmpty()) {
        // One pass over the bank, however many questions the test held; a
        // deleted question is in no chapter to reopen.
        QHash<QString, QString> chapterOf;
        db::RecordSet bank;
        const chapters::Statement select =
            chapters::Statement(QStringLiteral("SELECT ID, ")).ChapterColumn().Then(QStringLiteral(" FROM Questions"));
        if (!w.ZelD.SQLSelect(select.Sql()).Into(bank))
            return window;
        for (; !bank.AtEOF(); bank.MoveNext())
            chapterOf.insert(bank.IdxField(1).StringValue(), bank.IdxField(2).StringValue());
        for (const QString& key : others)
            if (const auto found = chapterOf.constFind(key); found != chapterOf.constEnd())
                elsewhere.insert(*found);
    }

    std::optional<chapters::ChapterRow> holding;
    if (anyOfWindow)
        holding = window;
    for (const QString& name : elsewhere) {
        chapters::ChapterRow row;
        if (!chapters::RowNamed(w.ZelD, name).Into(row))
            return window;
        if (holding && !(*holding == row))
            return chapters::ChapterRow::WholeBank();
        holding = row;
    }
    return holding ? *holding : window;
}

bool StoreSession(frmMain& w)
{
    // A refused read leaves its failure on the connection, told as a change
    // not saved.
    db::RecordSet settings;
    if (!settings_row::Select(w.ZelD).Into(settings))
        return false;
    w.rs2 = settings;
    settings_row::Write write(w.rs2, settings_row::Writer::LeavingTest);
    SetSessionColumns(write, SessionRecordOf(w));
    return write.Store(w.ZelD);
}

// A better score becomes the high score of the chapter row the test held
// throughout (none after any other questions), judged against the high score
// stored now (another window may have raised it since this test opened), so
// it never lowers one. True unless the write failed.
bool RecordHighScore(frmMain& w, bool& recorded)
{
    recorded = false;
    const std::optional<chapters::ChapterRow> tested = w.HighScoreRow();
    if (!tested)
        return true;
    db::RecordSet stored;
    if (!chapters::FindRow(w.ZelD, *tested).Into(stored))
        return false;
    if (stored.AtEOF())
        return true;
    if (!(fw::Val(stored.Field(chapter_table::Line).StringValue()) < w.Score()))
        return true;
    stored.Edit();
    stored.Field(chapter_table::Line).SetStringValue(fw::Trim(w.ScoreBox().score));
    recorded = stored.Update();
    return recorded;
}

// The session the window holds filed as the exits file it: the cleared
// marks, the session and (when asked) the high score stored together or not
// at all, through the test window's own connection.
struct FiledSession {
    bool stored = false;
    bool recorded = false; // a new high score
    std::optional<chapters::ChapterRow> highScoreChapter;
    QString failure; // why it was not stored
};

// The window hands its own token: filing moves it to the session's chapter.
FiledSession FileSession(frmMain& w, const frmMain::SameQuestionReload& token, bool recordHighScore)
{
    fw::SetCursor(fw::MouseCursor::kWait);
    // The session names the row the high score goes to. That row may have
    // been renamed on the hub meanwhile: the session is stored under the
    // name it has now. A test of other questions is filed where they are.
    if (const std::optional<chapters::ChapterRow> tested = w.HighScoreRow())
        w.FollowChapter(token, *tested);
    w.RefreshChapterName();
    if (!w.HighScoreRow() && w.SessionTaken())
        w.FollowChapter(token, ChapterOfTheSession(w));
    w.txtChapterLook->SetText(w.txtK->Text());
    w.txtQNUMLook->SetText(QuestionLeftAt(w));
    // The session with its answered marks, and the high score, are stored
    // together or not at all, through the test window's own connection. A
    // window that only held a printout's questions leaves the last session,
    // and the marks it keeps, as they were.
    FiledSession filed;
    filed.stored = db::AllOrNothing(w.ZelD, [&] {
        const bool marks =
            w.SessionTaken() ? kept_marks::Keep(w.ZelD, w.AnsweredKeys()) : kept_marks::DropRunning(w.ZelD);
        return marks && (!w.SessionTaken() || StoreSession(w)) &&
            (!recordHighScore || RecordHighScore(w, filed.recorded));
    });
    filed.highScoreChapter = w.HighScoreRow();
    filed.failure = filed.stored ? QString() : db::NotSavedMessage(w.ZelD);
    fw::SetCursor(fw::MouseCursor::kStandard);
    return filed;
}

// Typing on the card that Update (or Save, for a new question) has not stored
// greys Exit until it is stored, and so keeps the test from being left. A
// road that leaves it anyway asks: Yes stores the typing as that button does,
// No drops it (the card shows its question as stored), Cancel stays. False
// when the test is to stay: cancelled, or the typing not stored (told there).
bool TypingSettled(frmMain& w)
{
    if (!card::HasUnstoredChanges(w))
        return true;
    const int answer = fw::MsgBox(QStringLiteral("The question has changes that are not stored yet. "
                                                 "Store them before leaving the test?"),
                                  fw::kYesNoCancel | fw::kQuestionIcon);
    if (answer == fw::kNo) {
        w.UpdateDisplay();
        return true;
    }
    if (answer != fw::kYes)
        return false;
    for (fw::PushButton* store : {w.cmdSave2, w.cmdSave})
        if (store->Visible() && store->Enabled()) {
            store->Push();
            break;
        }
    return !card::HasUnstoredChanges(w);
}

} // namespace

bool frmMain::LeaveTest(bool recordHighScore)
{
    frmMain& w = *this;
    if (!TypingSettled(w))
        return false;
    frmContents& hub = fw::Win<frmContents>();

    fw::Speak(QStringLiteral(" "), true);
    const FiledSession filed = FileSession(w, SameQuestionReload(), recordHighScore);

    hub.Show();
    w.Close();
    // From here on only the hub: the closed window must not be reopened. The
    // hub keeps its own choice and reads its figures again.
    hub.ReadFiguresAgain();
    // Not stored: the hub shows the earlier session and high score.
    if (filed.stored && filed.recorded && filed.highScoreChapter)
        hub.AnnounceHighScore(*filed.highScoreChapter);
    if (!filed.stored)
        fw::MsgBox(filed.failure);
    return true;
}

bool frmMain::FileHeldSession()
{
    const FiledSession filed = FileSession(*this, SameQuestionReload(), /*recordHighScore=*/true);
    if (!filed.stored) {
        fw::MsgBox(filed.failure);
        return false;
    }
    // The hub beside shows the new high score of its chosen chapter.
    if (filed.recorded && filed.highScoreChapter && fw::IsOpen<frmContents>())
        fw::Win<frmContents>().AnnounceHighScore(*filed.highScoreChapter);
    return true;
}

void frmMain::cmdExit_Action()
{
    // Greyed while typing is not stored; a press from elsewhere asks.
    (void)LeaveTest(/*recordHighScore=*/true);
}

void frmMain::_FileExit_Action()
{
    (void)LeaveTest(/*recordHighScore=*/false);
}

bool frmMain::LeaveForAnotherTest()
{
    if (!TypingSettled(*this))
        return false;
    frmContents& hub = fw::Win<frmContents>();
    fw::Speak(QStringLiteral(" "), true);
    const FiledSession filed = FileSession(*this, SameQuestionReload(), /*recordHighScore=*/false);
    // Not stored: told, and the test stays, so nothing of it is lost.
    if (!filed.stored) {
        fw::MsgBox(filed.failure);
        return false;
    }
    hub.Show();
    Close();
    hub.ReadFiguresAgain();
    return true;
}

bool frmMain::LeaveForHub()
{
    if (SessionTaken())
        return LeaveTest(/*recordHighScore=*/false);
    if (!TypingSettled(*this))
        return false;
    // Nothing the user took: the hub stays on its own choice.
    fw::Win<frmContents>().Show();
    Close();
    return true;
}
