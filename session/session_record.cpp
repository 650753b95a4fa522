#include "session/session_record.h"

#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

SessionRecord SessionRecordOf(const frmMain& w)
{
    const bool wholeBank = w.Chapter().IsWholeBank();
    const frmMain::ScoreBoxText scores = w.ScoreBox();
    return SessionRecord{
        .correct = scores.right,
        .incorrect = scores.wrong,
        .score = scores.score,
        .count = scores.answered,
        .stopwatch = w.txtTimer2->Text(),
        .date = w.lblDate->Text(),
        .time = w.lblTime->Text(),
        .total = wholeBank ? w.txtCall->Text() : w.txtQNUM->Text(),
        .chapter = w.txtK->Text(),
    };
}

void SetSessionColumns(settings_row::Write& write, const SessionRecord& session)
{
    write.SetText(QStringLiteral("Correct"), session.correct);
    write.SetText(QStringLiteral("Incorrect"), session.incorrect);
    write.SetText(QStringLiteral("Score"), session.score);
    write.SetText(QStringLiteral("Count"), session.count);
    write.SetText(QStringLiteral("balloon"), session.stopwatch);
    write.SetText(QStringLiteral("Date1"), session.date);
    write.SetText(QStringLiteral("Time1"), session.time);
    write.SetText(QStringLiteral("Total"), session.total);
    write.SetText(QStringLiteral("Chapter"), session.chapter);
}
