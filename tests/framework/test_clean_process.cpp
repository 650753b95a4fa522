// The check every test passes through: each thing a test can leave to the
// next is named, and undone, so the next test starts as the first did.
#include "tests/support/clean_process_check.h"
#include "tests/support/live_objects.h"
#include "tests/support/quit_door.h"

#include "framework/dispatch.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

int RunsItsCourse()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec();
}

struct Leftover {
    const char* name;
    std::function<void()> leave;
    const char* told; // what the check says of it
};

TEST(CleanProcess, EachLeftoverIsToldAndUndone)
{
    QWidget shown;
    shown.setWindowTitle(QStringLiteral("Left"));
    QWidget held;
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Asking"));
    QWindow bare;
    bare.setTitle(QStringLiteral("Bare"));
    QObject context;
    QTimer unparented;
    QWidget hidden; // never shown, as a window a test forgot to delete
    hidden.setWindowTitle(QStringLiteral("Hidden"));
    QObject counter;
    counter.setObjectName(QStringLiteral("Counter"));
    const Leftover leftovers[] = {
        {"a window on screen", [&] { shown.show(); }, "a QWidget \"Left\" on screen"},
        {"a menu popped up", [&] { menu.popup(QPoint(20, 20)); }, "a QMenu \"\" on screen"},
        {"a window-modal dialog", [&] { dialog.open(); }, "a QDialog \"Asking\" on screen"},
        {"a window of no widget", [&] { bare.show(); }, "a QWindow \"Bare\" on screen"},
        {"a single shot with no context", [] { QTimer::singleShot(61000, [] {}); }, "a single shot pending (61000 ms)"},
        {"a single shot on the application", [] { QTimer::singleShot(62000, qApp, [] {}); },
         "a single shot pending (62000 ms)"},
        {"a single shot on an object still there", [&] { QTimer::singleShot(63000, &context, [] {}); },
         "a single shot pending (63000 ms)"},
        {"a single shot on an object gone",
         [] {
             QObject gone;
             QTimer::singleShot(64000, &gone, [] {});
         },
         "a single shot pending (64000 ms)"},
        {"an unparented timer", [&] { unparented.start(65000); }, "an unparented QTimer running (65000 ms)"},
        {"a timer of a hidden widget", [&] { hidden.startTimer(66000); },
         "a timer of QWidget \"Hidden\" running (66000 ms)"},
        {"a QTimer of a hidden widget", [&] { (new QTimer(&hidden))->start(67000); },
         "a QTimer of QWidget \"Hidden\" running (67000 ms)"},
        {"a timer of an object", [&] { counter.startTimer(68000); }, "a timer of QObject \"Counter\" running (68000 ms)"},
        {"a timer of the application object", [] { qApp->startTimer(69000); }, "a timer of QApplication"},
        {"a mouse grab",
         [&] {
             held.show();
             held.grabMouse();
         },
         "the mouse grabbed by"},
        {"a keyboard grab",
         [&] {
             held.show();
             held.grabKeyboard();
         },
         "the keyboard grabbed by"},
        {"a cursor overridden", [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }, "the cursor overridden"},
        {"a timer of the application",
         [] {
             auto* timer = new QTimer(qApp); // the check deletes it
             timer->start(60000);
         },
         "a timer of the application running"},
        {"the application's exit", [] { QCoreApplication::exit(0); }, "every later event loop ends at once"},
    };
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(test_support::TakeLeftovers().isEmpty());
        l.leave();
        const QString told = test_support::TakeLeftovers().join('\n');
        EXPECT_TRUE(told.contains(QString::fromLatin1(l.told))) << told.toStdString();
        EXPECT_TRUE(test_support::TakeLeftovers().isEmpty()) << "not undone";
        EXPECT_EQ(RunsItsCourse(), 7);
    }
}

// A test that ends the program leaves no leftover: its end is forgotten, and
// the next test's handlers run.
TEST(CleanProcess, AnEndAskedIsForgottenUntold)
{
    test_support::QuitDoor::Quit();
    ASSERT_TRUE(fw::QuitRequested());
    EXPECT_TRUE(test_support::TakeLeftovers().isEmpty());
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_EQ(RunsItsCourse(), 7);
}

// Qt's pixmap cache, which drawing fills and a timer of its own empties, is
// no test's leftover: the check empties it untold, and its timer goes.
TEST(CleanProcess, QtsPixmapCacheIsEmptiedUntold)
{
    QPixmap drawn(8, 8);
    drawn.fill(Qt::red);
    ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("drawn"), drawn));
    ASSERT_FALSE(test_support::WatchedObjectsWithTimers().empty());
    EXPECT_TRUE(test_support::TakeLeftovers().isEmpty());
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("drawn"), &found));
    EXPECT_TRUE(test_support::WatchedObjectsWithTimers().empty());
}

// Qt's font cache starts a trimming timer of its own once a test's text
// outgrows it, and Qt gives no way to empty it: the check stops that timer
// untold, while a timer a test starts on a plain object is still told.
TEST(CleanProcess, QtsFontCacheTimerIsStoppedUntold)
{
    const QString text = QString::fromUtf8("Zeltmark \u6f22\u5b57 \U0001F44D\U0001F3FD \u00e9\u0301 ") + QString(40, u'x');
    for (int size = 8; size < 400 && test_support::WatchedObjectsWithTimers().empty(); size += 3) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(size);
        (void)QFontMetrics(font).horizontalAdvance(text);
    }
    if (test_support::WatchedObjectsWithTimers().empty())
        GTEST_SKIP() << "an earlier test of this process grew the font cache as far";
    EXPECT_TRUE(test_support::TakeLeftovers().isEmpty());
    EXPECT_TRUE(test_support::WatchedObjectsWithTimers().empty());

    QObject plain;
    plain.startTimer(70000);
    EXPECT_TRUE(test_support::TakeLeftovers().join('\n').contains(QStringLiteral("a timer of QObject \"\" running")));
}

} // namespace
