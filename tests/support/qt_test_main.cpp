// GoogleTest entry point for every test program: one QApplication on the
// offscreen platform, so windows and widgets can be built headless.
#include "tests/support/clean_process_check.h"
#include "tests/support/live_objects.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The offscreen platform reports what it cannot do for every window shown.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Before any object is made, so the check after each test sees every timer.
    test_support::WatchEveryObject();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    test_support::CheckEveryTestLeavesACleanProcess();
    return RUN_ALL_TESTS();
}
