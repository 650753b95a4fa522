#include "tests/support/clean_process_check.h"
#include "tests/support/live_objects.h"
#include "tests/support/teardown_door.h"

#include "framework/dispatch.h"
#include "framework/held_input.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "framework/windows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPixmapCache>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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

QString Named(const QObject* object)
{
    const QString name = object->isWidgetType()   ? static_cast<const QWidget*>(object)->windowTitle()
                         : object->isWindowType() ? static_cast<const QWindow*>(object)->title()
                                                  : object->objectName();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(object->metaObject()->className()), name);
}

// Every object holding a timer: those watched (live_objects.h), and for any
// made before the watch began, what the application, its windows and the
// event dispatcher (the single shots' parent) reach.
std::vector<QPointer<QObject>> ObjectsWithTimers(QAbstractEventDispatcher* dispatcher)
{
    std::vector<QPointer<QObject>> found = WatchedObjectsWithTimers();
    QSet<const QObject*> seen;
    for (const QPointer<QObject>& object : found)
        seen.insert(object.data());
    QObjectList roots{qApp, dispatcher};
    for (QWidget* widget : QApplication::topLevelWidgets())
        roots << widget;
    for (QWindow* window : QGuiApplication::allWindows())
        roots << window;
    for (QObject* root : roots) {
        QObjectList tree = root->findChildren<QObject*>();
        tree.prepend(root);
        for (QObject* object : tree)
            if (!seen.contains(object) && !dispatcher->registeredTimers(object).isEmpty()) {
                seen.insert(object);
                found.emplace_back(object);
            }
    }
    return found;
}

// The objects Qt made with the application object, before any test: its
// platform's, such as the X connection's.
std::vector<QPointer<QObject>>& QtsOwnObjects()
{
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

// Qt's font cache, made before any test (one plain object): a test whose
// text outgrows it starts the cache's own trimming timer, and Qt gives no
// way to empty it.
std::vector<QPointer<QObject>>& QtsFontCache()
{
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

bool IsQtsFontCache(const QObject* object)
{
    return std::find(QtsFontCache().begin(), QtsFontCache().end(), object) != QtsFontCache().end();
}

bool IsQtsOwn(const QObject* object)
{
    // A test may start a timer of the application object itself.
    return object != qApp && std::find(QtsOwnObjects().begin(), QtsOwnObjects().end(), object) != QtsOwnObjects().end();
}

// A single shot of Qt's own finishes what the window system did in the test
// (the X connection's takes the focus away once no window of ours took it
// back): it fires now, not in the next test. Waits for it, not for a time.
void LetFire(QTimer& timer)
{
    QEventLoop fired;
    const QMetaObject::Connection done = QObject::connect(&timer, &QTimer::timeout, &fired, &QEventLoop::quit);
    QTimer stuck; // a bound, should it never fire
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &fired, &QEventLoop::quit);
    stuck.start(timer.remainingTime() + 60000);
    fired.exec();
    QObject::disconnect(done);
}

// Tells and stops each timer still due, so it never fires in the next test;
// answers, untold, the single shots of Qt's own when they may fire first.
std::vector<QPointer<QTimer>> TakeTimersOnce(QAbstractEventDispatcher* dispatcher, QStringList& left, bool qtsMayFire)
{
    std::vector<QPointer<QTimer>> qts;
    for (const QPointer<QObject>& owner : ObjectsWithTimers(dispatcher)) {
        const QList<QAbstractEventDispatcher::TimerInfo> timers =
            owner ? dispatcher->registeredTimers(owner) : QList<QAbstractEventDispatcher::TimerInfo>();
        if (timers.isEmpty())
            continue; // it went with one undone before it
        const QString due = QStringLiteral("%1 ms").arg(timers.front().interval);
        auto* timer = qobject_cast<QTimer*>(owner.data());
        if (qtsMayFire && timer && timer->isSingleShot() && IsQtsOwn(timer)) {
            qts.emplace_back(timer);
            continue;
        }
        if (owner->inherits("QSingleShotTimer")) {
            // QTimer::singleShot's own object, which Qt deletes once it fired.
            left << QStringLiteral("a single shot pending (%1)").arg(due);
            delete owner.data();
            continue;
        }
        if (timer && timer->isActive()) {
            if (timer->parent() == qApp) {
                left << QStringLiteral("a timer of the application running (%1)").arg(due);
                timer->deleteLater();
            } else if (timer->parent()) {
                left << QStringLiteral("a QTimer of %1 running (%2)").arg(Named(timer->parent()), due);
            } else {
                left << QStringLiteral("an unparented QTimer running (%1)").arg(due);
            }
            timer->stop();
            continue;
        }
        // QObject::startTimer's or a QBasicTimer's: the dispatcher forgets them.
        // The font cache's is stopped untold: it only trims the cache.
        if (!IsQtsFontCache(owner))
            left << QStringLiteral("a timer of %1 running (%2)").arg(Named(owner), due);
        dispatcher->unregisterTimers(owner);
    }
    return qts;
}

void TakeTimers(QStringList& left)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    // Qt's pixmap cache, which any drawing fills, empties itself on a timer:
    // emptied now, each test draws from a cache as empty as the first test's.
    QPixmapCache::clear();
    const std::vector<QPointer<QTimer>> qts = TakeTimersOnce(dispatcher, left, true);
    if (qts.empty())
        return;
    for (const QPointer<QTimer>& timer : qts)
        if (timer && timer->isActive())
            LetFire(*timer);
    // What those started, or one that never fired.
    TakeTimersOnce(dispatcher, left, false);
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
    if (fw::HeldInputCount() != 0) {
        left << QStringLiteral("%1 input events held for a handler that never returned").arg(fw::HeldInputCount());
        fw::DropHeldInput();
    }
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
    // Windows of no widget: a QWindow of the test's own, a Quick window.
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->isVisible()) {
            left << QStringLiteral("a %1 on screen").arg(Named(window));
            window->hide();
        }
    if (EventLoopsEndAtOnce()) {
        left << QStringLiteral("the application's exit taken by the event loop (every later event loop ends at once)");
        ClearTheExit();
    }
    // Last: the steps above run the event loop, whose own probes are gone by now.
    TakeTimers(left);
    return left;
}

void CheckEveryTestLeavesACleanProcess()
{
    static const bool added = [] {
        const std::vector<QPointer<QObject>> beforeAnyFont = WatchedObjects();
        (void)QFontMetrics(QApplication::font()).height();
        QtsOwnObjects() = WatchedObjects();
        for (const QPointer<QObject>& object : QtsOwnObjects())
            if (object && std::find(beforeAnyFont.begin(), beforeAnyFont.end(), object) == beforeAnyFont.end())
                QtsFontCache().push_back(object);
        ::testing::UnitTest::GetInstance()->listeners().Append(new CleanProcessCheck);
        return true;
    }();
    (void)added;
}

} // namespace test_support
