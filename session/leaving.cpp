// Leaving the test: the Exit button and File > Exit store the session in the
// settings row, clear the answered marks, go back to the hub and close the
// window; only the Exit button records a new high score.
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/session_record.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

namespace {

// The question the session was left at: its number in the bank for a test
// of the whole bank, its number in the chapter otherwise.
QString QuestionLeftAt(const frmMain& w)
{
    return w.Chapter().IsWholeBank() ? w.txtCall->Text() : w.txtQNUM->Text();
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
    if (!(fw::Val(stored.Field(QStringLiteral("Line")).StringValue()) < w.Score()))
        return true;
    stored.Edit();
    stored.Field(QStringLiteral("Line")).SetStringValue(fw::Trim(w.ScoreBox().score));
    recorded = stored.Update();
    return recorded;
}

// The hub's high score beside its chosen chapter, which the exit has just
// made the session's: announced when the test recorded it, else as stored.
void ShowHubHighScore(frmContents& hub, bool recorded, const std::optional<chapters::ChapterRow>& chapter,
                      const QString& score)
{
    if (recorded && chapter && hub.ChosenChapter() == *chapter) {
        hub.txtLastScore->SetText(score);
        hub.lblScore->SetText(QStringLiteral("New High Score --> "));
    } else {
        hub.GetLastScore();
    }
}

void LeaveTest(frmMain& w, bool recordHighScore)
{
    frmContents& hub = fw::Win<frmContents>();

    fw::SetCursor(fw::MouseCursor::kWait);
    fw::Speak(QStringLiteral(" "), true);
    // The session names the row the high score goes to: the hub's Load
    // Chapter may have moved the window on to another chapter whose
    // questions it does not hold. That row may have been renamed on the hub
    // meanwhile: the session is stored under the name it has now.
    if (const std::optional<chapters::ChapterRow> tested = w.HighScoreRow())
        w.FollowChapter(*tested);
    w.RefreshChapterName();
    w.txtChapterLook->SetText(w.txtK->Text());
    w.txtQNUMLook->SetText(QuestionLeftAt(w));
    // The cleared marks, the session and the high score are stored together
    // or not at all, through the test window's own connection. A window that
    // only held a printout's questions leaves the last session as it was.
    bool recorded = false;
    const bool stored = db::AllOrNothing(w.ZelD, [&] {
        w.ClearAnsweredMarks();
        return !w.ZelD.Error() && (!w.SessionTaken() || StoreSession(w)) &&
            (!recordHighScore || RecordHighScore(w, recorded));
    });
    const std::optional<chapters::ChapterRow> highScoreChapter = w.HighScoreRow();
    const QString score = w.ScoreBox().score;
    const QString failure = stored ? QString() : db::NotSavedMessage(w.ZelD);
    fw::SetCursor(fw::MouseCursor::kStandard);

    hub.Show();
    w.Close();
    // From here on only the hub: the closed window must not be reopened.
    hub.GetScore();
    hub.cmdGet->Push();
    // Not stored: the hub shows the earlier session and high score.
    ShowHubHighScore(hub, stored && recorded, highScoreChapter, score);
    if (!stored)
        fw::MsgBox(failure);
}

} // namespace

void frmMain::cmdExit_Action()
{
    LeaveTest(*this, /*recordHighScore=*/true);
}

void frmMain::_FileExit_Action()
{
    LeaveTest(*this, /*recordHighScore=*/false);
}

void frmMain::LeaveForHub()
{
    if (SessionTaken()) {
        LeaveTest(*this, /*recordHighScore=*/false);
        return;
    }
    // Nothing the user took: the hub stays on its own choice.
    fw::Win<frmContents>().Show();
    Close();
}
