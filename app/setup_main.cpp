// zeltmark-setup: installs the sample question database in the user's
// Documents folder when none is there.
#include "db/installer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeltmark-setup"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Installs the sample question database as Documents/Brindleway Data/ZelD.rsd.\n"
                       "An existing database is never changed. The first name and surname are printed on\n"
                       "the test reports; they are stored only when the database is created."));
    parser.addHelpOption();
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("The user's first name."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption surname(QStringLiteral("surname"), QStringLiteral("The user's surname."),
                                     QStringLiteral("NAME"));
    parser.addOption(first);
    parser.addOption(surname);
    parser.process(app);

    const QString documents = db::StandardDocumentsFolder();
    if (documents.isEmpty()) {
        std::fprintf(stderr, "zeltmark-setup: the system names no Documents folder; nothing was installed.\n");
        return 1;
    }
    const QString path = db::QuestionDatabasePath(documents);
    const db::InstallResult result =
        db::InstallQuestionDatabase(path, {parser.value(first).trimmed(), parser.value(surname).trimmed()});

    const QByteArray message = result.message.toLocal8Bit();
    if (result.status == db::InstallStatus::Failed) {
        std::fprintf(stderr, "zeltmark-setup: %s\n", message.constData());
        return 1;
    }
    std::printf("%s\n", message.constData());
    if (result.status == db::InstallStatus::AlreadyPresent && (parser.isSet(first) || parser.isSet(surname)))
        std::printf("The names given were not stored: the existing database keeps its own.\n");
    return 0;
}
