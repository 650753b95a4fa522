#include "shell/startup.h"

#include "db/bank_claim.h"
#include "db/installer.h"
#include "desktop/menu_bars.h"
#include "framework/dialogs.h"
#include "framework/folders.h"
#include "framework/outside_end.h"
#include "framework/program_loop.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "shell/app.h"
#include "shell/features.h"
#include "shell/frm_splash.h"
#include "shell/sessions_up_to_date.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace shell {

void StartUp()
{
    // Windows are hidden and shown all the time (the hub hides during a
    // test); only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFeatures();
    NewAppInstance();
    MakeDefaultView();
}

void MakeDefaultView()
{
    fw::Win<frmSplash>();
}

int RunEventLoop()
{
    return fw::RunProgramLoop();
}

} // namespace shell

// The program's teardown, once the event loop has ended: every window closed
// as it stands. The one maker of the teardown token in the program, declared
// nowhere else code would find it.
namespace fw::registry {
void TeardownByProgram()
{
    CloseAll(TeardownToken());
}
} // namespace fw::registry

namespace shell {

void CleanUp()
{
    fw::registry::TeardownByProgram();
    desktop::ReleaseMenuBars();
    ReleaseAppInstance();
}

namespace {

// The bank claimed, or nothing when the user has been told why not; a lock
// of another computer is taken over once the user has agreed.
std::optional<db::BankClaim> ClaimTheBank(const QString& bank, db::SessionNaming naming, int& refusedStatus)
{
    // The bank's folder, made when it is missing (the Documents folder too,
    // as the installer makes them), holds the lock file: a bank installed
    // while the program runs is then held from the start, and a second start
    // is told so. Where it cannot be made, nor can a bank be installed.
    const QFileInfo folder(QFileInfo(bank).path());
    if (folder.isAbsolute() && !folder.exists())
        QDir().mkpath(folder.filePath());
    db::ClaimAttempt attempt = db::ClaimBank(bank, db::TakeOver::kNo, naming);
    if (attempt.refusal.why == db::ClaimRefusal::Why::kOpenOnAnotherComputer) {
        if (fw::MsgBox(db::TakeOverQuestionLines(attempt.refusal).join(fw::CR()), fw::kYesNo) != fw::kYes) {
            refusedStatus = kStatusBankOpenElsewhere;
            return std::nullopt;
        }
        attempt = db::ClaimBank(bank, db::TakeOver::kAnotherComputersLock, naming);
    }
    if (!attempt.claim) {
        fw::MsgBox(db::RefusalLines(attempt.refusal).join(fw::CR()));
        refusedStatus = attempt.refusal.why == db::ClaimRefusal::Why::kCannotLock ? kStatusBankNotLocked
                                                                                  : kStatusBankOpenElsewhere;
    }
    return std::move(attempt.claim);
}

} // namespace

int RunProgram(db::EarlierSessionNaming naming)
{
    // The one place the bank's path is worked out: every connection of the
    // run is opened from this claim, held until the program ends, and names
    // an earlier version's sessions as the user watches.
    SessionsUpToDate shown;
    int refusedStatus = 0;
    std::optional<db::BankClaim> claim =
        ClaimTheBank(db::QuestionDatabasePath(fw::DocumentsFolder()), {naming, &shown}, refusedStatus);
    if (!claim)
        return refusedStatus;
    const db::BankInUse inUse(*claim);
    fw::ReleaseAtOutsideEnd([&claim, &shown] {
        shown.AtOutsideEnd();
        claim->Release();
    });
    StartUp();
    const int status = RunEventLoop();
    CleanUp();
    fw::ReleaseAtOutsideEnd({});
    return status;
}

} // namespace shell
