// Leaving the test: the Exit button and File > Exit store the session in the
// settings row, clear the answered marks, go back to the hub and close the
// window; only the Exit button records a new high score.
#include "bankstats/chapter_queries.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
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

bool StoreSession(frmMain& w)
{
    w.rs2 = settings_row::Select(w.ZelD);
    settings_row::Write write(w.rs2, settings_row::Writer::LeavingTest);
    SetSessionColumns(write, SessionRecordOf(w));
    return write.Store(w.ZelD);
}

// A better score becomes the high score of the chapter whose questions were
// tested, judged against the high score stored now (another window may have
// raised it since this test opened), so it never lowers one. The hub records
// and announces it, so only while the hub still names that chapter: "Load
// Chapter" renames the test window's chapter without reloading its questions.
bool RecordHighScore(frmMain& w, frmContents& hub)
{
    const QString& chapter = w.testedChapter;
    if (chapter.isEmpty() || test_queries::IsWholeBank(chapter) || !fw::Same(hub.txtK->Text(), chapter))
        return true;
    db::RecordSet stored = chapters::FindRow(w.ZelD, chapter);
    if (stored.AtEOF())
        return !stored.Error();
    if (!(fw::Val(stored.Field(QStringLiteral("Line")).StringValue()) < w.Score()))
        return true;
    hub.txtLastScore->SetText(w.ScoreBox().score);
    return hub.SaveLastScore(w.ZelD);
}

void LeaveTest(frmMain& w, bool recordHighScore)
{
    frmContents& hub = fw::Win<frmContents>();

    fw::SetCursor(fw::MouseCursor::kWait);
    fw::Speak(QStringLiteral(" "), true);
    w.txtChapterLook->SetText(w.txtK->Text());
    w.txtQNUMLook->SetText(QuestionLeftAt(w));
    // The cleared marks, the session and the high score are stored together
    // or not at all, through the test window's own connection.
    const bool stored = db::AllOrNothing(w.ZelD, [&] {
        w.ClearAnsweredMarks();
        return !w.ZelD.Error() && StoreSession(w) && (!recordHighScore || RecordHighScore(w, hub));
    });
    const QString failure = stored ? QString() : db::NotSavedMessage(w.ZelD);
    fw::SetCursor(fw::MouseCursor::kStandard);

    hub.Show();
    w.Close();
    // From here on only the hub: the closed window must not be reopened.
    hub.GetScore();
    hub.cmdGet->Push();
    if (!stored) {
        // The hub shows what is stored: the earlier session and high score.
        hub.GetLastScore();
        fw::MsgBox(failure);
    }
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
