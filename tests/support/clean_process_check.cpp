#include "tests/support/clean_process_check.h"
#include "tests/support/teardown_door.h"

#include "framework/dispatch.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "framework/windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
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

// Once an exit reached the event loop (QCoreApplication::exit, quit), every
// event loop of the process returns at once, until the application's own
// loop runs again: a modal window, a drag, a wait.
bool EventLoopsEndAtOnce()
{
    RunOnce(); // an exit still pending takes effect, whatever else it ran with
    return RunOnce() == -1;
}

// The application's loop clears the exit as it starts and as it ends; the
// thread's exit ends it without telling the application is about to quit.
void ClearTheExit()
{
    QTimer::singleShot(0, [] { QThread::currentThread()->exit(0); });
    QApplication::exec();
}

QString Named(const QWidget* widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
}

class CleanProcessCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QString& left : TakeLeftovers())
            ADD_FAILURE() << "The test left behind " << left.toStdString();
    }
};

} // namespace

QStringList TakeLeftovers()
{
    QStringList left;
    // A test that ends the program leaves its end: forgotten, it ends nothing.
    fw::ResetQuit();
    if (fw::DispatchDepth() != 0)
        left << QStringLiteral("a handler running");
    const std::vector<fw::Window*> open = fw::registry::OpenWindows();
    for (const fw::Window* window : open)
        left << QStringLiteral("the window %1 open").arg(window->ClassName());
    if (!open.empty())
        TeardownDoor::CloseAll();
    if (fw::timers::ActiveCount() != 0)
        left << QStringLiteral("%1 timers of windows running").arg(fw::timers::ActiveCount());
    if (!QApplication::instance())
        return left;
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        left << QStringLiteral("the mouse grabbed by %1").arg(Named(grabber));
        grabber->releaseMouse();
    }
    if (QWidget* grabber = QWidget::keyboardGrabber()) {
        left << QStringLiteral("the keyboard grabbed by %1").arg(Named(grabber));
        grabber->releaseKeyboard();
    }
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        left << QStringLiteral("a mouse button held (a drag or a press not finished)");
    while (QGuiApplication::overrideCursor()) {
        left << QStringLiteral("the cursor overridden");
        QGuiApplication::restoreOverrideCursor();
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) {
            left << QStringLiteral("a %1 on screen").arg(Named(widget));
            widget->close();
            widget->hide();
        }
    for (QTimer* timer : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (timer->isActive()) {
            left << QStringLiteral("a timer of the application running");
            timer->stop();
            timer->deleteLater();
        }
    if (EventLoopsEndAtOnce()) {
        left << QStringLiteral("the application's exit taken by the event loop (every later event loop ends at once)");
        ClearTheExit();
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
