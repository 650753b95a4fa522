#include "session/replaced_bank.h"

#include "db/failure_hook.h"
#include "desktop/replaced_bank.h"

namespace replaced_bank {

QString LostMessage(const QString& bank, bool sessionTaken)
{
    const QString what = QStringLiteral("The question database %1 was replaced or moved while the program was running")
                             .arg(bank);
    const QString lost = sessionTaken ? QStringLiteral(", so the open test could not be stored: the answers given "
                                                       "since then were not saved, nor where the test was left.")
                                      : QStringLiteral(".");
    return what + lost +
        QStringLiteral(" Nothing was written in the file now in its place. The program ends now; start it again to "
                       "use that file.");
}

bool EndInstead(const frmMain& w, test_window::RoadName road)
{
    using Road = test_window::RoadName;
    if (road != Road::kExitButton && road != Road::kBackToHub && road != Road::kProgramEnd)
        return false;
    const std::optional<desktop::ReplacedBank> replaced = desktop::ReplacedBank::Found();
    if (!replaced)
        return false;
    replaced->TellAndEnd(LostMessage(replaced->Path(), w.SessionTaken()));
    return true;
}

bool LogInsteadOfStoring(bool testRunning)
{
    const std::optional<desktop::ReplacedBank> replaced = desktop::ReplacedBank::Found();
    if (!replaced)
        return false;
    qCWarning(db::lcDatabase).noquote() << LostMessage(replaced->Path(), testRunning);
    return true;
}

bool TellsEveryRefusedAnswer()
{
    return desktop::ReplacedBank::Found().has_value();
}

} // namespace replaced_bank
