// The check after each test on a real X server, where Qt's X connection has
// single shots of its own: they finish what the server did in the test, so
// the check lets them fire, untold, instead of the next test.
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/clean_process_check.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/live_objects.h"
#include "tests/support/user_input.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMFOCUSED_CONTROLS(X) \
    X(fw::TextField, txtAny, window, "", 10, 10, 160, 22, ())
// clang-format on

class frmFocused : public fw::Window {
public:
    static constexpr const char* kClassName = "frmFocused";
    FW_CONTROL_MEMBERS(frmFocused, FRMFOCUSED_CONTROLS)

protected:
    void Layout() override { SetSize(200, 60); }
};

FW_DEFINE_CONTROLS(frmFocused, FRMFOCUSED_CONTROLS)

class CleanProcessOnX : public test_support::FrameworkWindowTest {};

} // namespace

namespace user = test_support::user;

// A test's window closed with the focus: the server takes the focus, and
// Qt's X connection lets it go a moment later, in the check (whether the
// server's word reached Qt before the check or in it), never in the next test.
TEST_F(CleanProcessOnX, TheFocusTakenFromAClosedWindowGoesInTheCheckUntold)
{
    frmFocused& w = fw::Win<frmFocused>();
    ASSERT_TRUE(user::Activate(w));
    w.Close();
    fw::registry::FlushClosed();
    EXPECT_EQ(test_support::TakeLeftovers().join('\n').toStdString(), "");
    EXPECT_TRUE(test_support::WatchedObjectsWithTimers().empty()) << "a timer would fire in the next test";
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);
}
