// GoogleTest entry point for the tests that drive windows as users do: the
// program's windows on the real xcb platform, on a virtual X server of this
// process's own, so that windows are shown, activated and focused for real and
// several test programs can run at once without taking each other's focus.
// Listing the tests (CTest's discovery) needs no X server.
#include "tests/support/clean_process_check.h"
#include "tests/support/live_objects.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QByteArray>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t g_server = -1;

void StopServer()
{
    if (g_server <= 0)
        return;
    kill(g_server, SIGTERM);
    // The server has been seen to sleep on through SIGTERM for minutes (until
    // its next timer), which held a finished test program up to its timeout.
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(g_server, nullptr, WNOHANG) == g_server) {
            g_server = -1;
            return;
        }
        usleep(10 * 1000);
    }
    kill(g_server, SIGKILL);
    waitpid(g_server, nullptr, 0);
    g_server = -1;
}

// Starts Xvfb on the first free display and returns its number, or -1.
int StartServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    g_server = fork();
    if (g_server < 0)
        return -1;
    if (g_server == 0) {
        // The server goes when the test program goes, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1700x1200x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the display number it took once it accepts connections.
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty()) {
        StopServer();
        return -1;
    }
    return std::stoi(number);
}

bool Listing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    if (Listing(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        const int display = StartServer();
        if (display < 0) {
            fprintf(stderr, "Could not start Xvfb (scripts/deps.sh installs it).\n");
            return 1;
        }
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // No desktop theme: the same look on every machine.
        qunsetenv("QT_QPA_PLATFORMTHEME");
        std::atexit(StopServer);
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support")) ||
            message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
            return;
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    int result;
    {
        // Before any object is made, so the check after each test sees every timer.
        test_support::WatchEveryObject();
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        test_support::user::WatchDrags();
        test_support::CheckEveryTestLeavesACleanProcess();
        result = RUN_ALL_TESTS();
    }
    StopServer();
    return result;
}
