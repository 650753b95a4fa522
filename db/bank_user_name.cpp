/*
 * Stores a bank user's names in Settings1 for a program not already holding the bank. It claims
 * the file, connects, then runs the update and a changes() count in one AllOrNothing transaction.
 * Each failure becomes a one-line NamingResult, with openElsewhere set only for a kOpenHere
 * refusal.
 */
#include "db/bank_user_name.h"

#include "db/bank_claim.h"
#include "db/database.h"
#include "db/not_saved.h"
#include "db/transaction.h"

namespace db {

namespace {

Value Bound(const std::optional<QString>& name)
{
    // The default Value for a left-out name lets the UPDATE's COALESCE keep the stored column.
    return name ? Value(*name) : Value();
}

} // namespace

NamingResult NameBankUser(const QString& path, const UserNameChange& change)
{
    // One program per bank: a running program keeps its own copy of the names.
    const ClaimAttempt claimed = ClaimBank(path);
    if (!claimed.claim)
        return {false, QStringLiteral("The names were not stored. ") + RefusalLines(claimed.refusal).join(u' '),
                claimed.refusal.why == ClaimRefusal::Why::kOpenHere};
    Database bank;
    // This is checked before IsConnected, so an unnamed-sessions bank gets its own advice instead
    // of the generic message.
    if (!bank.Connect(*claimed.claim) && bank.ConnectFailure() == OpenFailure::kEarlierSessionsUnnamed)
        return {false, QStringLiteral("The names were not stored: %1 was written by an earlier version of Zeltmark. "
                                      "Start Zeltmark once, which brings its saved sessions up to date, then store "
                                      "the names again.")
                           .arg(path)};
    if (!bank.IsConnected())
        return {false, QStringLiteral("The names were not stored: %1").arg(bank.ErrorMessage())};

    // This starts true, so a failing UPDATE or count leads to the not-saved message rather than
    // the missing-row one.
    bool settingsRow = true;
    const bool stored = AllOrNothing(bank, [&] {
        if (!bank.SQLExecute(
                QStringLiteral("UPDATE Settings1 SET First = COALESCE(?, First), User = COALESCE(?, User)"),
                {Bound(change.first), Bound(change.surname)}))
            return false;
        // The installed bank always has its settings row; a bank without one
        // has nowhere to keep the names.
        RecordSet changed;
        if (!bank.SQLSelect(QStringLiteral("SELECT changes() AS n")).Into(changed))
            return false;
        // Any nonzero count passes; "0" means no row matched, and returning false rolls back.
        settingsRow = changed.RecordCount() == 1 &&
            changed.Field(QStringLiteral("n")).StringValue() != QLatin1String("0");
        return settingsRow;
    });
    // This is tested before stored, because a missing row also leaves stored false.
    if (!settingsRow)
        return {false, QStringLiteral("The names were not stored: %1 has no settings row.").arg(path)};
    if (!stored)
        return {false, NotSavedMessage(bank)};
    return {true, QStringLiteral("Stored the names in the question database at %1.").arg(path)};
}

} // namespace db
