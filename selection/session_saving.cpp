#include "selection/session_saving.h"

#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "testwindow/frm_main.h"

namespace selection {

namespace {

// What every row of one save shares.
struct SessionStamp {
    QString date, time, right, wrong, score, bookmark, markLast;
};

// The question's own columns come from its row, the rest from the stamp; the
// card is not walked, so it stays on the question the user is on.
bool InsertQuestion(db::Database& database, const db::RecordSet& row, const SessionStamp& stamp)
{
    auto column = [&row](const char* name) { return fw::Trim(row.Field(QLatin1String(name)).StringValue()); };
    return database.InsertRecord(QStringLiteral("Clone"),
                                 {
                                     {QStringLiteral("Question"), column("Question")},
                                     {QStringLiteral("Answer"), column("Answer")},
                                     {QStringLiteral("QNUM"), column("QNUM")},
                                     {QStringLiteral("Call"), column("Call")},
                                     {QStringLiteral("A"), column("A")},
                                     {QStringLiteral("B"), column("B")},
                                     {QStringLiteral("C"), column("C")},
                                     {QStringLiteral("D"), column("D")},
                                     {QStringLiteral("Chapter"), column("Chapter")},
                                     {QStringLiteral("Memo"), column("Memo")},
                                     {QStringLiteral("Right"), stamp.right},
                                     {QStringLiteral("Wrong"), stamp.wrong},
                                     {QStringLiteral("Date"), stamp.date},
                                     {QStringLiteral("Time"), stamp.time},
                                     {QStringLiteral("Picture"), column("Picture")},
                                     {QStringLiteral("Video"), column("Video")},
                                     {QStringLiteral("Score"), stamp.score},
                                     {QStringLiteral("Bookmark"), stamp.bookmark},
                                     {QStringLiteral("MarkLast"), stamp.markLast},
                                     {QStringLiteral("Teach"), column("Teach")},
                                 });
}

void SaveSession(frmMain& w)
{
    fw::SetCursor(fw::MouseCursor::kWait);
    w.txtLastClone->SetText(w.txtCall->Text());
    w.lblB->SetText(fw::Format(fw::ToInt32(fw::Val(w.txtSet->Text())), QStringLiteral("0")));

    const SessionStamp stamp{fw::Trim(w.lblDate->Text()),     fw::Trim(w.lblTime->Text()),
                             fw::Trim(w.txtCorrect->Text()),  fw::Trim(w.txtIncorrect->Text()),
                             fw::Trim(w.txtScore->Text()),    QString(),
                             fw::Trim(w.txtLastClone->Text())};
    SessionStamp numbered = stamp;
    // Numbering and every row of the session: all of them, or none.
    const bool saved = db::AllOrNothing(w.ZelD, [&] {
        numbered.bookmark = NextBookmark(w.ZelD);
        if (numbered.bookmark.isEmpty())
            return false;
        for (db::RecordSet row = w.rs.Duplicate(); !row.AtEOF(); row.MoveNext())
            if (!InsertQuestion(w.ZelD, row, numbered))
                return false;
        return true;
    });
    const QString told = saved ? QStringLiteral("Cloning Operation Completed") : db::NotSavedMessage(w.ZelD);
    if (saved)
        w.txtCloneNum->SetText(numbered.bookmark);
    fw::MsgBox(told);
    fw::SetCursor(fw::MouseCursor::kStandard);
}

} // namespace

QString NextBookmark(db::Database& database)
{
    db::RecordSet largest = database.SQLSelect(QStringLiteral("SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone"));
    if (largest.Error())
        return QString();
    return QString::number(largest.IdxField(1).StringValue().toLongLong() + 1);
}

void AddSessionSaving(frmMain& test)
{
    test.On(QStringLiteral("cmdClone_Action"), fw::Runs(test, &SaveSession));
}

} // namespace selection
