// The program as a user starts it (shell::RunProgram), with its message boxes
// recorded, for the tests of one running copy per question bank.
// Arguments: the Documents folder (with the question database), the folder
// the program lies in and, optionally, "yes" or "no": the answer to a
// question the program asks. Prints "running" once the event loop runs. Lines
// on its standard input: "launch" presses the splash window's "Launch Program"
// (then prints "launched"); "add NAME" adds the chapter NAME on the table
// of contents, as the user does (then prints "added"); "exit" ends the
// program as Exit does. When
// the program ends, prints each message box shown as "message: " and its
// text (line breaks as "|"), and ends with the program's status.
#include "tests/support/quit_door.h"
#include "contents/frm_contents.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/outside_end.h"
#include "framework/recording_services.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: one_copy_child DOCUMENTS APP_FOLDER [yes|no]\n");
        return 2;
    }
    const auto services = fw::UseRecordingServices();
    if (argc == 4 && QByteArray(argv[3]) == "yes")
        services->modal.AnswerYes();
    else if (argc == 4)
        services->modal.AnswerNo();
    fw::SetDocumentsFolder(QString::fromLocal8Bit(argv[1]));
    fw::SetAppFolder(QString::fromLocal8Bit(argv[2]));

    QTimer::singleShot(0, [] {
        std::printf("running\n");
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        const QList<QByteArray> lines = read > 0 ? QByteArray(buffer, int(read)).split('\n') : QList<QByteArray>{"exit"};
        for (const QByteArray& line : lines) {
            // Once the program is ending (a refused bank ends it), a line that
            // came before its end is taken is no user's act: it is not run.
            if (fw::QuitRequested()) {
                input.setEnabled(false);
                return;
            }
            if (line == "launch") {
                fw::Win<frmSplash>().cmdLaunch->Push();
                std::printf("launched\n");
                std::fflush(stdout);
            } else if (line.startsWith("add ")) {
                frmContents& hub = fw::Win<frmContents>();
                hub.cmdNew->Push();
                hub.txtNewChapter->SetText(QString::fromUtf8(line.mid(4)));
                hub.cmdSave->Push();
                std::printf("added\n");
                std::fflush(stdout);
            } else if (line == "exit") {
                input.setEnabled(false);
                test_support::QuitDoor::Quit();
                return;
            }
        }
    });

    // Ended from outside as the program is (a signal runs no destructor).
    fw::WatchOutsideEnds({});
    const int status = shell::RunProgram();
    for (const QString& text : services->modal.MessageTexts())
        std::printf("message: %s\n", qPrintable(QString(text).replace(fw::CR(), QStringLiteral("|"))));
    std::fflush(stdout);
    return status;
}
