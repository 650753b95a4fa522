/*
 * The constructor points the framework at throw-away folders, virtual time and recording services,
 * forgets cached pictures and claims the bank; the destructor closes windows while services still
 * record, then restores each setting and drops the claim. ClaimTheBank runs again whenever the
 * Documents folder or the session naming changes, so the claim follows the folder and naming in
 * use.
 */
#include "tests/support/sandbox.h"
#include "tests/support/teardown_door.h"

#include "appearance/picture_resources.h"
#include "db/installer.h"
#include "framework/folders.h"
#include "framework/pictures.h"
#include "framework/timer.h"
#include "framework/windows.h"

#include <QDir>
#include <QImage>

namespace test_support {

namespace {

// Pictures read from the previous application folder must not outlive it.
void ForgetPictures()
{
    appearance::ForgetPictures();
    fw::ClearPictureCache();
}

} // namespace

Sandbox::Sandbox() : services_(fw::UseRecordingServices())
{
    fw::ResetQuit();
    fw::timers::UseVirtualTime(true);
    fw::SetAppFolder(app_.path());
    fw::SetDocumentsFolder(documents_.path());
    ForgetPictures();
    ClaimTheBank();
}

void Sandbox::ClaimTheBank()
{
    // The in-use marker is made from the claim, so it goes first, and the old claim is released
    // before the same bank is claimed again.
    inUse_.reset();
    claim_.reset();
    // Without taking over, a bank held elsewhere leaves attempt.claim empty, and IsValid then
    // turns false.
    db::ClaimAttempt attempt =
        db::ClaimBank(db::QuestionDatabasePath(fw::DocumentsFolder()), db::TakeOver::kNo, {naming_, nullptr});
    claim_ = std::move(attempt.claim);
    if (claim_)
        inUse_.emplace(*claim_);
}

Sandbox::~Sandbox()
{
    // First, so windows close on the sandbox's folders, clock and recording services.
    CloseAllWindows();
    fw::timers::UseVirtualTime(false);
    // Only the reporter in place before the first replacement is put back.
    if (reporterReplaced_)
        fw::SetErrorReporter(previousReporter_);
    fw::ResetQuit();
    ForgetPictures();
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
    // Marker before claim, in the same order as ClaimTheBank.
    inUse_.reset();
    claim_.reset();
}

bool Sandbox::IsValid() const
{
    return app_.isValid() && documents_.isValid() && claim_.has_value();
}

QString Sandbox::AppFolder() const
{
    return fw::AppFolder();
}

QString Sandbox::AppPath(const QString& name) const
{
    return QDir(AppFolder()).filePath(name);
}

QString Sandbox::DocumentsFolder() const
{
    return fw::DocumentsFolder();
}

QString Sandbox::DatabasePath() const
{
    // Empty when no claim could be made.
    return claim_ ? claim_->BankPath() : QString();
}

void Sandbox::UseProgramFolder()
{
    fw::SetAppFolder(QString());
    ForgetPictures();
}

void Sandbox::UseDocumentsFolder(const QString& path)
{
    fw::SetDocumentsFolder(path);
    ClaimTheBank();
}

void Sandbox::NameEarlierSessionsWith(db::EarlierSessionNaming naming)
{
    naming_ = naming;
    ClaimTheBank();
}

void Sandbox::LetTheBankGo()
{
    // Release lets the locks go; claim_ itself stays set.
    if (claim_)
        claim_->Release();
}

bool Sandbox::PutPicture(const QString& file, QSize size, const QColor& colour, const char* format) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir(AppFolder()).mkpath(QStringLiteral("resources")))
        return false;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(QDir(fw::ResourcesFolder()).filePath(file), format);
}

bool Sandbox::WriteBank(const BankBuilder& bank, QString* error) const
{
    return bank.Write(Claim(), error);
}

bool Sandbox::InstallSample(QString* error) const
{
    const db::InstallResult result = db::InstallQuestionDatabase(DatabasePath(), {"Ada", "Lovelace"});
    *error = result.message;
    return result.status == db::InstallStatus::Created;
}

void Sandbox::ReportHandlerErrors(FailureReport report)
{
    const fw::ErrorReporter previous = fw::SetErrorReporter(std::move(report));
    // Kept only on the first call, so a second replacement does not save the first test reporter
    // as the one to restore.
    if (!reporterReplaced_)
        previousReporter_ = previous;
    reporterReplaced_ = true;
}

void Sandbox::CloseAllWindows()
{
    test_support::TeardownDoor::CloseAll();
    // Closing alone leaves the closed windows in the registry; this lets go of them.
    fw::registry::FlushClosed();
}

} // namespace test_support
