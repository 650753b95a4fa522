#include "shell/frm_splash.h"

#include "appearance/picture_resources.h"
#include "contents/frm_contents.h"
#include "db/bank_claim.h"
#include "desktop/window_placement.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/windows.h"
#include "shell/database_encryption.h"
#include "spelling/startup.h"

#include <QDir>

FW_DEFINE_CONTROLS(frmSplash, FRMSPLASH_CONTROLS)

void frmSplash::Layout()
{
    SetTitle(QString());
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetSize(850, 631);
    SetResizable(false);
    SetTitleButtons(false, false, false);
    desktop::CentreOnMainScreen(*this);
}

void frmSplash::CreateControls()
{
    // Without the picture the well stays empty; what lies on it still shows.
    if (fw::PicturePtr picture = ZelSplash())
        Canvas4->SetImage(picture->Image());
}

// The splash window's one maker of the quit token, declared nowhere else
// code would find it: before the hub opens nothing can be left unstored.
namespace fw {
void QuitFromSplash()
{
    Quit(QuitToken());
}
} // namespace fw

void frmSplash::Event_Open()
{
    opening_ = true;
    // The dictionary, when its folder is there; at most 5 suggestions in any case.
    MagicSpeller::openDictionaryAtStartUp();
    // Whether this connects or not is not told here: the table of contents
    // reports a database it cannot open. Nor does it wait for a lock another
    // program holds: the splash window shows first, the hub does the waiting.
    ZelD.SetBusyTimeout(0);
    if (const db::BankClaim* bank = db::ClaimInUse())
        ZelD.Connect(*bank);
    ZelD.SetBusyTimeout(db::Database::kDefaultBusyTimeoutMs);
    // The user closed the window that brought an earlier version's saved
    // sessions up to date: nothing of it was stored, and nothing more opens.
    if (ZelD.ConnectFailure() == db::OpenFailure::kNamingStopped) {
        SetVisibleOnOpen(false);
        fw::QuitFromSplash();
    }
    // A missing or unplayable sound is silence.
    MoviePlayer1->SetMovie(QDir(fw::AppFolder()).filePath(QStringLiteral("splash1.aif")));
    MoviePlayer1->Play();
    opening_ = false;
    if (launchWaiting_) {
        launchWaiting_ = false;
        Timer1->SetPeriod(0);
        Timer1->SetMode(fw::Timer::kSingle);
    }
}

void frmSplash::cmdLaunch_Action()
{
    fw::Win<frmContents>().Show();
    Hide();
    MoviePlayer1->Stop();
    Timer1->SetEnabled(false);
}

void frmSplash::cmdExit_Action()
{
    fw::QuitFromSplash();
}

void frmSplash::Timer1_Action()
{
    if (opening_) {
        launchWaiting_ = true;
        return;
    }
    if (!Canvas4->Visible())
        return;
    cmdLaunch->Push();
    Close();
}

void frmSplash::cmdEncrypt_Action()
{
    shell::EncryptQuestionDatabase(ZelD, shell::StoredEncryptionKey());
}

void frmSplash::PushButton1_Action()
{
    // An empty key would take the encryption off.
    shell::EncryptQuestionDatabase(ZelD, QString());
}
