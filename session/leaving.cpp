// Leaving the test: the Exit button and File > Exit store the session in the
// settings row, clear the answered marks, go back to the hub and close the
// window; only the Exit button records a new high score.
#include "contents/chapter_queries.h"
#include "contents/frm_contents.h"
#include "framework/cursor.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/session_record.h"
#include "session/test_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

namespace {

// The question the session was left at: its number in the bank for a test
// of the whole bank, its number in the chapter otherwise.
QString QuestionLeftAt(const frmMain& w)
{
    return test_queries::IsWholeBank(w.txtK->Text()) ? w.txtCall->Text() : w.txtQNUM->Text();
}

void StoreSession(frmMain& w)
{
    w.rs2 = settings_row::Select(w.ZelD);
    settings_row::Write write(w.rs2, settings_row::Writer::LeavingTest);
    SetSessionColumns(write, SessionRecordOf(w));
    write.Store(w.ZelD);
}

// A better score becomes the high score of the hub's chosen chapter, but
// only when the test ran on that chapter and the chapter has a row to keep it.
void RecordHighScore(frmMain& w, frmContents& hub)
{
    if (!(fw::Val(w.txtLastScore->Text()) < fw::Val(w.txtScore->Text())))
        return;
    if (!fw::Same(w.txtK->Text(), hub.txtK->Text()))
        return;
    if (chapters::FindRow(w.ZelD, hub.txtK->Text()).AtEOF())
        return;
    hub.txtLastScore->SetText(w.txtScore->Text());
    hub.SaveLastScore();
}

void LeaveTest(frmMain& w, bool recordHighScore)
{
    frmContents& hub = fw::Win<frmContents>();

    fw::SetCursor(fw::MouseCursor::kWait);
    w.ClearAnsweredMarks();
    fw::Speak(QStringLiteral(" "), true);
    w.txtChapterLook->SetText(w.txtK->Text());
    w.txtQNUMLook->SetText(QuestionLeftAt(w));
    StoreSession(w);
    if (recordHighScore)
        RecordHighScore(w, hub);
    fw::SetCursor(fw::MouseCursor::kStandard);

    hub.Show();
    w.Close();
    // From here on only the hub: the closed window must not be reopened.
    hub.GetScore();
    hub.cmdGet->Push();
}

} // namespace

void frmMain::cmdExit_Action()
{
    LeaveTest(*this, /*recordHighScore=*/true);
}

bool frmMain::_FileExit_Action()
{
    LeaveTest(*this, /*recordHighScore=*/false);
    return false;
}
