#include "selection/session_saving.h"

#include "chapters/chapter_statement.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/kept_marks.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <limits>
#include <vector>

namespace selection {

namespace {

// What every row of one save shares.
struct SessionStamp {
    QString date, time, right, wrong, score, bookmark, markLast, answered, lastKey;
};

// The question's own columns come from its row, trimmed; the card is not
// walked, so it stays on the question the user is on. The copy keeps the
// question's key in its column Clone, so that an edit made on it reaches the
// question. One statement text for every row, so that SQLite prepares it once
// however large the session, and the columns are found once, not per row.
class SessionCopies {
public:
    explicit SessionCopies(db::RowsView rows)
    {
        namespace q = questions;
        for (const q::Column& column : {q::Question, q::Answer, q::QNUM, q::Call, q::A, q::B, q::C, q::D, q::Chapter,
                                       q::Memo, q::Picture, q::Video, q::Teach})
            positions_.push_back(rows.FieldPosition(column));
    }

    bool Insert(db::Database& database, const db::RowsCopy& row, const SessionStamp& stamp, const QString& key,
                bool answered) const
    {
        static const QString kInsert =
            chapters::Statement(QStringLiteral("INSERT INTO Clone (\"Question\", \"Answer\", \"QNUM\", \"Call\", "
                                               "\"A\", \"B\", \"C\", \"D\", "))
                .ChapterColumn()
                .Then(QStringLiteral(", \"Memo\", \"Picture\", \"Video\", \"Teach\", \"Clone\", \"Right\", "
                                     "\"Wrong\", \"Score\", \"Date\", \"Time\", \"Bookmark\", \"MarkLast\", \"Answered\", "
                                     "\"LastKey\", \"XX\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, ?, ?)"))
                .Sql();
        db::Values values;
        values.reserve(24);
        for (const int position : positions_)
            values.push_back(fw::Trim(Text(row, position)));
        values.push_back(key);
        for (const QString* shared : {&stamp.right, &stamp.wrong, &stamp.score, &stamp.date, &stamp.time,
                                      &stamp.bookmark, &stamp.markLast, &stamp.answered, &stamp.lastKey})
            values.push_back(*shared);
        // The position's mark: a question answered in the session counts no
        // more when it is loaded again.
        values.push_back(answered ? kept_marks::kRunning : QString());
        return database.SQLExecute(kInsert, values);
    }

private:
    // A column the set has none of (at 0) is copied as "".
    static QString Text(const db::RowsCopy& row, int position)
    {
        return position > 0 ? row.IdxField(position).StringValue() : QString();
    }

    std::vector<int> positions_;
};

void SaveSession(frmMain& w)
{
    fw::SetCursor(fw::MouseCursor::kWait);
    w.txtLastClone->SetText(w.txtCall->Text());
    w.SetBookmark(w.CardPosition());

    const frmMain::ScoreBoxText scores = w.ScoreBox();
    const TestSession& session = w.Session();
    // The question on the card, by its key, which the load opens on: the
    // number beside it (MarkLast) is repeated by the hub's Copy.
    const bool cardHoldsQuestion = !w.AddMode && card::HasCurrentRow(w.Questions());
    SessionStamp stamp{fw::Trim(w.lblDate->Text()),
                       fw::Trim(w.lblTime->Text()),
                       fw::Trim(scores.right),
                       fw::Trim(scores.wrong),
                       fw::Trim(scores.score),
                       QString(),
                       fw::Trim(w.txtLastClone->Text()),
                       fw::Trim(scores.answered),
                       cardHoldsQuestion ? session.KeyOf(w.Questions()) : QString()};
    // Numbering and every row of the session: all of them, or none.
    bool usedUp = false;
    const bool saved = db::AllOrNothing(w.ZelD, [&] {
        const NextNumber next = NextBookmark(w.ZelD);
        usedUp = next.usedUp;
        stamp.bookmark = next.bookmark;
        if (stamp.bookmark.isEmpty())
            return false;
        db::RowsCopy row = w.Questions().Duplicate();
        const SessionCopies copies(w.Questions());
        // Counted in this set, or in another set of the same session. A copy
        // saved without its question's key takes the one it was given as it
        // was loaded, so that it counts once when this save is loaded; a
        // copy whose key names no question keeps that key, which names none
        // for life. Each by its own row, wherever it stands now.
        const question_queries::RowNames names(w.Questions(), session.Copies());
        for (; !row.AtEOF(); row.MoveNext()) {
            const question_queries::RowName name = names.Of(row);
            if (!copies.Insert(w.ZelD, row, stamp, name.key.isEmpty() ? names.OwnText(row) : name.key,
                               session.Counted(name)))
                return false;
        }
        // What the test counted, kept apart from the copies: a copy deleted
        // or edited later takes nothing from it.
        return session.RecordSaved(w.ZelD, stamp.bookmark);
    });
    const QString told = saved ? QStringLiteral("Cloning Operation Completed")
        : usedUp               ? NumbersUsedUpMessage()
                               : db::NotDoneMessage(QStringLiteral("The session was not saved"), w.ZelD);
    if (saved) {
        w.txtCloneNum->SetText(stamp.bookmark);
        w.NoteSessionSaved(stamp.bookmark);
    }
    if (saved)
        fw::MsgBox(told);
    else
        fw::TellFailure(told);
    fw::SetCursor(fw::MouseCursor::kStandard);
}

} // namespace

NextNumber NextBookmark(db::Database& database)
{
    // A number past the largest whole number reads as the largest. Above
    // the records too: a session whose copies were all deleted keeps its.
    db::RecordSet largest;
    if (!database
             .SQLSelect(QStringLiteral("SELECT MAX(CAST(Bookmark AS INTEGER)) FROM (SELECT Bookmark FROM Clone UNION "
                                       "ALL SELECT Bookmark FROM CloneCounted)"))
             .Into(largest))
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
    test.On(frmMain::cmdClone_Action, [&test] { SaveSession(test); });
}

} // namespace selection
