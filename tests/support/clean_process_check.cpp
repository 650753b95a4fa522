#include "tests/support/clean_process_check.h"

#include "framework/dispatch.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "framework/windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace test_support {
namespace {

// Runs an event loop until what is pending now has run; -1 when the loop
// ended at once, without running anything.
int RunOnce()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    return probe.exec();
}

// Whether the program's end has reached the event loop, or would as soon as
// the loop runs: from then on every event loop of the process (a modal
// window's, a wait) returns at once.
bool EventLoopsEndAtOnce()
{
    RunOnce(); // an end still pending takes effect, whatever else it ran with
    return RunOnce() == -1;
}

class CleanProcessCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QString& left : LeftBehind())
            ADD_FAILURE() << "The test left behind " << left.toStdString();
    }
};

} // namespace

QStringList LeftBehind()
{
    QStringList left;
    for (const fw::Window* window : fw::registry::OpenWindows())
        left << QStringLiteral("the window %1 open").arg(window->ClassName());
    if (QApplication::instance()) {
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                left << QStringLiteral("a %1 \"%2\" on screen")
                            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
        for (const QTimer* timer : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (timer->isActive())
                left << QStringLiteral("a timer of the application running");
    }
    if (fw::DispatchDepth() != 0)
        left << QStringLiteral("a handler running");
    if (fw::timers::ActiveCount() != 0)
        left << QStringLiteral("%1 timers of windows running").arg(fw::timers::ActiveCount());
    if (fw::QuitRequested())
        left << QStringLiteral("a quit not forgotten (no handler of the next test would run)");
    // Told once: it stays for the rest of the process.
    static bool endTold = false;
    if (!endTold && QApplication::instance() && EventLoopsEndAtOnce()) {
        endTold = true;
        left << QStringLiteral("the program's end taken by the event loop (every later event loop ends at once)");
    }
    return left;
}

void CheckEveryTestLeavesACleanProcess()
{
    static const bool added = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new CleanProcessCheck);
        return true;
    }();
    (void)added;
}

} // namespace test_support
