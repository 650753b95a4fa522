// A program with a test running, for the tests that end it from outside.
// Arguments: the Documents folder (with the question database), the folder
// the program lies in, and how it ends: "wait" waits for a signal,
// "display-lost" has the display connection break, "quit" has the desktop
// ask the application to quit, "destroyed" has the test window destroyed on
// the X server, as another program does it (on a display, QT_QPA_PLATFORM
// xcb). It opens a test on chapter Alpha, answers the first question, prints
// "ready" and runs the event loop.
#include "contents/frm_contents.h"
#include "db/bank_claim.h"
#include "db/installer.h"
#include "framework/folders.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "session/end_from_outside.h"
#include "testwindow/frm_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: outside_end_child DOCUMENTS APP_FOLDER wait|display-lost|quit|destroyed\n");
        return 2;
    }
    const QString how = QString::fromLocal8Bit(argv[3]);
    const auto services = fw::UseRecordingServices();
    fw::SetDocumentsFolder(QString::fromLocal8Bit(argv[1]));
    fw::SetAppFolder(QString::fromLocal8Bit(argv[2]));
    // The bank claimed as the program's start claims it.
    const db::ClaimAttempt claimed = db::ClaimBank(db::QuestionDatabasePath(fw::DocumentsFolder()));
    if (!claimed.claim) {
        std::fprintf(stderr, "%s\n", qPrintable(db::RefusalLines(claimed.refusal).join(' ')));
        return 2;
    }
    const db::BankInUse inUse(*claimed.claim);
    end_from_outside::LeaveOnOutsideEnd();

    frmContents& hub = fw::Win<frmContents>();
    hub.ChooseChapter(QStringLiteral("Alpha"));
    hub.GetLastScore();
    frmMain& test = *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
    test.optA->SetValue(true); // the right answer

    std::printf("ready\n");
    std::fflush(stdout);
    if (how == QLatin1String("display-lost"))
        QTimer::singleShot(0, [] { qWarning("The X11 connection broke (error 1). Did the X11 server die?"); });
    else if (how == QLatin1String("quit"))
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    else if (how == QLatin1String("destroyed"))
        QTimer::singleShot(200, [&test] {
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            if (!x11)
                return;
            xcb_destroy_window(x11->connection(), static_cast<xcb_window_t>(test.NativeWindow()->winId()));
            xcb_flush(x11->connection());
        });
    // Ending here, with status 0, means the end from outside went unnoticed.
    return QApplication::exec();
}
