#include "desktop/replaced_bank.h"

#include "db/bank_claim.h"
#include "desktop/database_connection.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"

// The one maker of the quit token here, reached only through a ReplacedBank.
namespace fw {
void QuitFromReplacedBank()
{
    Quit(QuitToken(), desktop::kStatusBankNotOpened);
}
} // namespace fw

namespace desktop {

std::optional<ReplacedBank> ReplacedBank::Found()
{
    const db::BankClaim* bank = db::ClaimInUse();
    if (!bank)
        return std::nullopt;
    const db::BankClaim::Whereabouts where = bank->ClaimedFileWhereabouts();
    if (where == db::BankClaim::Whereabouts::kInPlace)
        return std::nullopt;
    return ReplacedBank(bank->BankPath(), where);
}

void ReplacedBank::TellAndEnd(const QString& told) const
{
    fw::TellFailure(told);
    fw::QuitFromReplacedBank();
}

} // namespace desktop
