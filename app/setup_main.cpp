// zeltmark-setup: installs the sample question database in the user's
// Documents folder when none is there, and names the user of a bank.
#include "db/bank_claim.h"
#include "db/bank_user_name.h"
#include "db/installer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

// A set option always yields its value trimmed of surrounding spaces, so a blank --first still
// counts as given and holds an empty name; only an option left out yields nullopt.
std::optional<QString> Given(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).trimmed();
}

// What --check-open, and --rename refused, end with when a running program
// has the bank open (the program's own status for a start refused so).
constexpr int kStatusOpen = 3;

// Writes the message to standard error after the program's name and returns status 1, so callers
// can end with return Fail(...); the refusal of a rename on an open bank calls it just for the
// message and returns kStatusOpen instead.
int Fail(const QString& message)
{
    std::fprintf(stderr, "zeltmark-setup: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeltmark-setup"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Installs the sample question database as Documents/Brindleway Data/ZelD.rsd.\n"
                       "An existing database is never changed, except by --rename. The first name and\n"
                       "surname are printed on the test reports; they are stored when the database is\n"
                       "created, or in an existing database with --rename."));
    parser.addHelpOption();
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("The user's first name."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption surname(QStringLiteral("surname"), QStringLiteral("The user's surname."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption rename(
        QStringLiteral("rename"),
        QStringLiteral("Store --first and --surname in the existing database (a name left out is kept);\n"
                       "status 3, nothing stored, while a running Zeltmark has it open."));
    const QCommandLineOption checkOpen(
        QStringLiteral("check-open"),
        QStringLiteral("Only tell whether a running Zeltmark has the database open: status 3 when it has."));
    parser.addOption(checkOpen);
    parser.addOption(first);
    parser.addOption(surname);
    parser.addOption(rename);
    parser.process(app);

    const db::UserNameChange names{Given(parser, first), Given(parser, surname)};
    // Checked before any folder or database is touched, so a bare --rename changes nothing.
    if (parser.isSet(rename) && !names.first && !names.surname)
        return Fail(QStringLiteral("--rename needs --first, --surname or both; nothing was changed."));

    const QString documents = db::StandardDocumentsFolder();
    if (documents.isEmpty())
        return Fail(QStringLiteral("the system names no Documents folder; nothing was installed."));
    const QString path = db::QuestionDatabasePath(documents);
    // --check-open comes before every other option and returns before installing, so a missing
    // database stays missing; it ends with 0 for every outcome of the claim but kOpenHere, and
    // prints the refusal's lines on standard output only then.
    if (parser.isSet(checkOpen)) {
        const db::ClaimAttempt attempt = db::ClaimBank(path);
        if (attempt.refusal.why != db::ClaimRefusal::Why::kOpenHere)
            return 0;
        std::printf("%s\n", db::RefusalLines(attempt.refusal).join(u'\n').toLocal8Bit().constData());
        return kStatusOpen;
    }
    // A name left out reaches the installer as an empty string; the help text says names are
    // stored only when the database is created.
    const db::InstallResult result =
        db::InstallQuestionDatabase(path, {names.first.value_or(QString()), names.surname.value_or(QString())});
    if (result.status == db::InstallStatus::Failed)
        return Fail(result.message);
    const bool namesGiven = names.first || names.surname;
    // The rename runs only on a database that was already there; one created just now took the
    // names at creation, so it falls through to the install message.
    if (result.status == db::InstallStatus::AlreadyPresent && parser.isSet(rename)) {
        const db::NamingResult named = db::NameBankUser(path, names);
        // A bank open in a running program ends with status 3, not 1: the same status --check-open
        // gives for it.
        if (named.openElsewhere) {
            Fail(named.message);
            return kStatusOpen;
        }
        if (!named.stored)
            return Fail(named.message);
        std::printf("%s\n", named.message.toLocal8Bit().constData());
        return 0;
    }
    std::printf("%s\n", result.message.toLocal8Bit().constData());
    // Without --rename, names given for an existing database are dropped and the message says so,
    // but the status stays 0.
    if (result.status == db::InstallStatus::AlreadyPresent && namesGiven)
        std::printf("The names given were not stored: the existing database keeps its own (--rename stores them).\n");
    return 0;
}
