// Leaving the test: the Exit button and File > Exit store the session in the
// settings row, clear the answered marks, go back to the hub and close the
// window; only the Exit button records a new high score.
#include "contents/frm_contents.h"
#include "framework/cursor.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "results/core/chapter_queries.h"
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

// A better score becomes the high score of the chapter whose questions were
// tested, judged against the high score stored now (another window may have
// raised it since this test opened), so it never lowers one. The hub records
// and announces it, so only while the hub still names that chapter: "Load
// Chapter" renames the test window's chapter without reloading its questions.
void RecordHighScore(frmMain& w, frmContents& hub)
{
    const QString& chapter = w.testedChapter;
    if (chapter.isEmpty() || test_queries::IsWholeBank(chapter) || !fw::Same(hub.txtK->Text(), chapter))
        return;
    db::RecordSet stored = chapters::FindRow(w.ZelD, chapter);
    if (stored.AtEOF())
        return;
    if (!(fw::Val(stored.Field(QStringLiteral("Line")).StringValue()) < fw::Val(w.txtScore->Text())))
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
