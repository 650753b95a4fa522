#pragma once
// Where a test or a benchmark runs the program so that nothing real happens
// and nothing is left behind.
#include "db/bank_claim.h"
#include "framework/dispatch.h"
#include "framework/recording_services.h"
#include "tests/support/bank_builder.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace test_support {

// For as long as it lives: the application and Documents folders are
// throw-away folders, the services record instead of acting (clock, cursor,
// web, speech, movie and sound, dialogs answered by the test's script),
// timers run on virtual time and an earlier Quit() is forgotten. It holds the
// claim of the question database in Documents, as the program's start does,
// and the windows connect through it; so do the tests' own connections, as
// other programs would, without claims of their own. Ending it
// closes every window while the services still record, then puts back all it
// replaced.
class Sandbox {
public:
    using FailureReport = std::function<void(const QString& message)>;

    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // False when a throw-away folder could not be made.
    bool IsValid() const;

    fw::RecordingServices& Services() { return *services_; }

    QString AppFolder() const;
    // <app folder>/<name>: "resources", "splash1.aif" and so on.
    QString AppPath(const QString& name) const;
    QString DocumentsFolder() const;
    // The question database the program opens from Documents.
    QString DatabasePath() const;
    // The sandbox's claim of it: every connection to it is opened from this.
    const db::BankClaim& Claim() const { return *claim_; }

    // The program's own folder, with what the build lays out beside it,
    // instead of an empty one (benchmarks measure the real pictures).
    void UseProgramFolder();
    // Points Documents somewhere else for the rest of the sandbox.
    void UseDocumentsFolder(const QString& path);
    // Lets the claim's locks go, for a real program started on the bank
    // (one running program per bank); connections made stay open.
    void LetTheBankGo();
    // The bank claimed again, its connections naming an earlier version's
    // saved sessions with `naming`, told to nobody (db/earlier_sessions.h):
    // a test of a layer that has the program's naming. Without it such a
    // bank is refused.
    void NameEarlierSessionsWith(db::EarlierSessionNaming naming);

    // Saves a picture of one colour into the resources folder. The loaders go
    // by file name only, so PNG data under a ".jpg" name keeps colours exact.
    bool PutPicture(const QString& file, QSize size, const QColor& colour, const char* format = "PNG") const;
    // The bank, or the sample bank as the installer makes it, as the question
    // database in Documents. On failure *error says why.
    bool WriteBank(const BankBuilder& bank, QString* error) const;
    bool InstallSample(QString* error) const;

    // Escaping exceptions of handlers go to `report` instead of stderr and the screen.
    void ReportHandlerErrors(FailureReport report);

    // Closes every window and lets go of the closed ones.
    static void CloseAllWindows();

private:
    // Claims the bank of the Documents folder now in use.
    void ClaimTheBank();

    std::unique_ptr<fw::RecordingServices> services_;
    QTemporaryDir app_;
    QTemporaryDir documents_;
    db::EarlierSessionNaming naming_ = nullptr;
    std::optional<db::BankClaim> claim_;
    std::optional<db::BankInUse> inUse_;
    fw::ErrorReporter previousReporter_;
    bool reporterReplaced_ = false;
};

} // namespace test_support
