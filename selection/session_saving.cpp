#include "selection/session_saving.h"

#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "session/test_queries.h"
#include "testwindow/frm_main.h"

#include <limits>

namespace selection {

namespace {

// What every row of one save shares.
struct SessionStamp {
    QString date, time, right, wrong, score, bookmark, markLast;
};

// The question's own columns come from its row, trimmed; the card is not
// walked, so it stays on the question the user is on. The copy keeps the
// question's key in its column Clone, so that an edit made on it reaches the question.
bool InsertQuestion(db::Database& database, const db::RecordSet& row, const SessionStamp& stamp)
{
    static const char* const kQuestionColumns[] = {"Question", "Answer",  "QNUM", "Call",    "A",     "B",    "C",
                                                   "D",        "Chapter", "Memo", "Picture", "Video", "Teach"};
    db::ColumnValues values;
    for (const char* column : kQuestionColumns)
        values.emplace_back(QLatin1String(column), fw::Trim(row.Field(QLatin1String(column)).StringValue()));
    values.emplace_back(QStringLiteral("Clone"), test_queries::QuestionKey(row));
    values.emplace_back(QStringLiteral("Right"), stamp.right);
    values.emplace_back(QStringLiteral("Wrong"), stamp.wrong);
    values.emplace_back(QStringLiteral("Score"), stamp.score);
    values.emplace_back(QStringLiteral("Date"), stamp.date);
    values.emplace_back(QStringLiteral("Time"), stamp.time);
    values.emplace_back(QStringLiteral("Bookmark"), stamp.bookmark);
    values.emplace_back(QStringLiteral("MarkLast"), stamp.markLast);
    return database.InsertRecord(QStringLiteral("Clone"), values);
}

void SaveSession(frmMain& w)
{
    fw::SetCursor(fw::MouseCursor::kWait);
    w.txtLastClone->SetText(w.txtCall->Text());
    w.SetBookmark(w.CardPosition());

    const frmMain::ScoreBoxText scores = w.ScoreBox();
    SessionStamp stamp{fw::Trim(w.lblDate->Text()),     fw::Trim(w.lblTime->Text()), fw::Trim(scores.right),
                       fw::Trim(scores.wrong),          fw::Trim(scores.score),      QString(),
                       fw::Trim(w.txtLastClone->Text())};
    // Numbering and every row of the session: all of them, or none.
    bool usedUp = false;
    const bool saved = db::AllOrNothing(w.ZelD, [&] {
        const NextNumber next = NextBookmark(w.ZelD);
        usedUp = next.usedUp;
        stamp.bookmark = next.bookmark;
        if (stamp.bookmark.isEmpty())
            return false;
        for (db::RecordSet row = w.rs.Duplicate(); !row.AtEOF(); row.MoveNext())
            if (!InsertQuestion(w.ZelD, row, stamp))
                return false;
        return true;
    });
    const QString told = saved ? QStringLiteral("Cloning Operation Completed")
        : usedUp               ? NumbersUsedUpMessage()
                               : db::NotSavedMessage(w.ZelD);
    if (saved)
        w.txtCloneNum->SetText(stamp.bookmark);
    fw::MsgBox(told);
    fw::SetCursor(fw::MouseCursor::kStandard);
}

} // namespace

NextNumber NextBookmark(db::Database& database)
{
    // A number past the largest whole number reads as the largest.
    db::RecordSet largest = database.SQLSelect(QStringLiteral("SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone"));
    if (largest.Error())
        return {};
    const qlonglong number = largest.IdxField(1).StringValue().toLongLong();
    if (number == std::numeric_limits<qlonglong>::max())
        return {QString(), true};
    return {QString::number(number + 1), false};
}

QString NumbersUsedUpMessage()
{
    return QStringLiteral("The session could not be saved: every session number is used. Delete saved sessions "
                          "with the largest numbers first.");
}

void AddSessionSaving(frmMain& test)
{
    test.On(frmMain::cmdClone_Action, fw::Runs(test, &SaveSession));
}

} // namespace selection
