// The check every test passes through: each thing a test can leave to the
// next is named, and undone, so the next test starts as the first did.
#include "tests/support/clean_process_check.h"
#include "tests/support/quit_door.h"

#include "framework/dispatch.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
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
    const Leftover leftovers[] = {
        {"a window on screen", [&] { shown.show(); }, "a QWidget \"Left\" on screen"},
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
        EXPECT_TRUE(test_support::TakeLeftovers().join('\n').contains(QString::fromLatin1(l.told)));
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

} // namespace
