#include "desktop/replaced_bank.h"

#include "db/bank_claim.h"
#include "desktop/database_connection.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"

namespace desktop {

std::optional<ReplacedBank> ReplacedBank::Found()
{
    const db::BankClaim* bank = db::ClaimInUse();
    if (!bank || !bank->FileReplacedOrMoved())
        return std::nullopt;
    return ReplacedBank(bank->BankPath());
}

void ReplacedBank::TellAndEnd(const QString& told) const
{
    fw::MsgBox(told);
    fw::Quit(fw::QuitToken(), kStatusBankNotOpened);
}

} // namespace desktop
