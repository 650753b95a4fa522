#include "shell/startup.h"

#include "db/installer.h"
#include "desktop/menu_bars.h"
#include "framework/dialogs.h"
#include "framework/folders.h"
#include "framework/outside_end.h"
#include "framework/windows.h"
#include "shell/app.h"
#include "shell/bank_lock.h"
#include "shell/features.h"
#include "shell/frm_splash.h"

#include <QApplication>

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
    return QApplication::exec();
}

void CleanUp()
{
    fw::registry::CloseAll();
    desktop::ReleaseMenuBars();
    ReleaseAppInstance();
}

int RunProgram()
{
    const QString bank = db::QuestionDatabasePath(fw::DocumentsFolder());
    // Held until the program ends; a second start on the bank opens nothing.
    BankLock lock(bank);
    if (lock.HeldElsewhere()) {
        fw::MsgBox(AlreadyOpenMessage(bank));
        return kStatusBankOpenElsewhere;
    }
    fw::ReleaseAtOutsideEnd([&lock] { lock.Release(); });
    StartUp();
    const int status = RunEventLoop();
    CleanUp();
    fw::ReleaseAtOutsideEnd({});
    return status;
}

} // namespace shell
