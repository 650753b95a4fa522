#include "shell/frm_splash.h"

#include "appearance/picture_resources.h"
#include "contents/frm_contents.h"
#include "db/installer.h"
#include "desktop/window_placement.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/windows.h"
#include "shell/database_encryption.h"
#include "spelling/startup.h"

#include <QDir>
#include <iterator>

namespace {

// Below and beside the picture; the picture itself is set between these and the rest.
const fw::ControlRow kButtonsAndPicture[] = {
    {"cmdLaunch", "push button", "window", "Launch Program", 13, 590, 122, 21, "shown", "", "Action"},
    {"cmdExit", "push button", "window", "Exit", 780, 590, 60, 21, "shown", "", "Action"},
    {"Canvas4", "image well", "window", "", 0, 0, 848, 574, "shown", "", ""},
};

// The labels are yellow (0xFFFF00).
const fw::ControlRow kOnThePicture[] = {
    {"Timer1", "timer", "", "", 0, 0, 0, 0, "once", "period 15000", "Action"},
    {"MoviePlayer1", "movie player", "Canvas4", "", 185, 328, 93, 66, "shown", "", ""},
    {"StaticText26", "label", "Canvas4", "Build 3.03", 751, 40, 79, 18, "shown",
     "centred; text colour 16776960; bold; underline", ""},
    {"StaticText21", "label", "Canvas4", "Apple Macintosh", 693, 14, 137, 21, "shown",
     "centred; text colour 16776960; bold", ""},
    {"cmdEncrypt", "push button", "Canvas4", "Encrypt", 289, 275, 74, 22, "hidden", "", "Action"},
    {"PushButton1", "push button", "Canvas4", "Decrypt", 100, 232, 139, 20, "hidden", "", "Action"},
};

} // namespace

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

void frmSplash::AddHandlers()
{
    On("cmdLaunch_Action", &frmSplash::cmdLaunch_Action);
    On("cmdExit_Action", &frmSplash::cmdExit_Action);
    On("Timer1_Action", &frmSplash::Timer1_Action);
    On("cmdEncrypt_Action", &frmSplash::cmdEncrypt_Action);
    On("PushButton1_Action", &frmSplash::PushButton1_Action);
}

void frmSplash::CreateControls()
{
    AddControls(kButtonsAndPicture, static_cast<int>(std::size(kButtonsAndPicture)));
    // Without the picture the well stays empty; what lies on it still shows.
    if (fw::PicturePtr picture = ZelSplash())
        Get<fw::ImageWell>("Canvas4")->SetImage(picture->Image());
    AddControls(kOnThePicture, static_cast<int>(std::size(kOnThePicture)));
}

void frmSplash::Event_Open()
{
    opening_ = true;
    // The dictionary, when its folder is there; at most 5 suggestions in any case.
    MagicSpeller::openDictionaryAtStartUp();
    // Whether this connects or not is not told here: the table of contents
    // reports a database it cannot open. Nor does it wait for a lock another
    // program holds: the splash window shows first, the hub does the waiting.
    ZelD.SetBusyTimeout(0);
    ZelD.Connect(db::QuestionDatabasePath(fw::DocumentsFolder()));
    ZelD.SetBusyTimeout(db::Database::kDefaultBusyTimeoutMs);
    // A missing or unplayable sound is silence.
    auto* player = Get<fw::MoviePlayer>("MoviePlayer1");
    player->SetMovie(QDir(fw::AppFolder()).filePath(QStringLiteral("splash1.aif")));
    player->Play();
    opening_ = false;
    if (launchWaiting_) {
        launchWaiting_ = false;
        auto* timer = Get<fw::Timer>("Timer1");
        timer->SetPeriod(0);
        timer->SetMode(fw::Timer::kSingle);
    }
}

void frmSplash::cmdLaunch_Action()
{
    fw::Win<frmContents>().Show();
    Hide();
    Get<fw::MoviePlayer>("MoviePlayer1")->Stop();
    Get<fw::Timer>("Timer1")->SetEnabled(false);
}

void frmSplash::cmdExit_Action()
{
    fw::Quit();
}

void frmSplash::Timer1_Action()
{
    if (opening_) {
        launchWaiting_ = true;
        return;
    }
    if (!Get<fw::ImageWell>("Canvas4")->Visible())
        return;
    Get<fw::PushButton>("cmdLaunch")->Push();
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
