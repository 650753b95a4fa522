// The doors through which the card's row is changed: every writer of the
// loaded test goes through one of these, so the row on the card and the row
// stored never part.
#include "db/not_saved.h"
#include "db/transaction.h"
#include "session/card.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

namespace {

// The row as stored: a rolled-back write may have left its values in the cursor.
void ReadBack(db::RecordSet& set)
{
    if (!card::HasCurrentRow(set))
        return;
    set.Edit();
    set.Update();
}

} // namespace

bool frmMain::WriteCardRow(const db::RowChanges& values)
{
    return db::WriteColumns(rs_, values);
}

void frmMain::ReadCardRowAgain()
{
    ReadBack(rs_);
}

bool frmMain::DeleteCardRow()
{
    return rs_.DeleteRecord();
}

std::optional<QString> frmMain::StoreAnswerWrites(const std::function<void()>& count,
                                                  const std::function<bool()>& writes)
{
    // Only what this answer adds to the session is taken out when it fails,
    // so an answer costs the same however much was counted before it.
    session_->BeginAnswer();
    count();
    if (db::AllOrNothing(ZelD, {&rs_, &wq_}, writes)) {
        session_->AnswerStored();
        return std::nullopt;
    }
    // Read before the rows are read again, which leaves the connection's error behind.
    const QString failure = db::NotSavedMessage(ZelD);
    session_->AnswerRolledBack();
    ShowCounts();
    ReadBack(rs_);
    ReadBack(wq_);
    return failure;
}
