// Extensions: handlers another folder adds to a window class it does not own,
// installed on every new instance between the window's own handlers and its
// controls.
#include "framework/controls.h"
#include "tests/support/teardown_door.h"
#include "framework/recording_services.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace fw;

// Both rows list Action, but frmButtons binds only cmdOwn, so cmdExtra_Action needs an extension.
const ControlRow kButtons[] = {
    {"cmdOwn", ControlKind::PushButton, "window", "Own", 10, 10, 80, 24, {}, Event::Action},
    {"cmdExtra", ControlKind::PushButton, "window", "Extra", 10, 40, 80, 24, {}, Event::Action},
};

// Binds cmdOwn itself; cmdExtra's handler is left to an extension.
template <int kVariant> class frmButtons : public Window {
public:
    // Both instantiations share this name, yet frmPlain receives none of frmExtended's extensions,
    // so Extend is kept apart per C++ type.
    static constexpr const char* kClassName = "frmButtons";
    QStringList log;
    // Set only by CreateControls, so SuppliesExtra can tell whether the controls exist yet.
    bool builtControls = false;

protected:
    void AddHandlers() override
    {
        fw::detail::HandlerNames::On(*this, "cmdOwn_Action", [this](EventArgs&) {
            log << "own";
            return false;
        });
    }
    void CreateControls() override
    {
        builtControls = true;
        AddControls(kButtons);
    }
};
using frmExtended = frmButtons<1>;
using frmPlain = frmButtons<2>;

// The log line records the order: the first test expects "there" for the handler and "not built"
// for the controls.
void SuppliesExtra(frmExtended& w)
{
    // Installed after the window's own handlers, before its controls.
    w.log << QStringLiteral("installed: own handler %1, controls %2")
                 .arg(w.HasHandlerNamed("cmdOwn_Action") ? "there" : "missing")
                 .arg(w.builtControls ? "built" : "not built");
    fw::detail::HandlerNames::On(w, "cmdExtra_Action", [&w](EventArgs&) {
        w.log << "extra";
        return false;
    });
}

// Registers under the name AddHandlers already used; because extensions run after it, pushing
// cmdOwn logs "own, replaced" and not "own".
void ReplacesOwn(frmExtended& w)
{
    fw::detail::HandlerNames::On(w, "cmdOwn_Action", [&w](EventArgs&) {
        w.log << "own, replaced";
        return false;
    });
}

class WindowExtensionTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Closing and flushing after each test makes the next Win build a fresh instance, which
        // installs the extensions again.
        test_support::TeardownDoor::CloseAll();
        registry::FlushClosed();
    }
    std::unique_ptr<RecordingServices> services_ = UseRecordingServices();
};

TEST_F(WindowExtensionTest, SuppliesAndReplacesHandlersBeforeTheControlsBindThem)
{
    Extend<frmExtended>(&SuppliesExtra);
    Extend<frmExtended>(&ReplacesOwn);
    frmExtended& w = Win<frmExtended>();
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    w.Get<PushButton>("cmdExtra")->Push();
    w.Get<PushButton>("cmdOwn")->Push();
    EXPECT_EQ(w.log, (QStringList{"installed: own handler there, controls not built", "extra", "own, replaced"}));
}

TEST_F(WindowExtensionTest, RegisteringAgainInstallsOnceOnEveryNewInstance)
{
    for (int instance = 0; instance < 2; ++instance) {
        // The same function registered twice still installs once, as the count of 1 shows, and
        // again on the next instance.
        Extend<frmExtended>(&SuppliesExtra);
        Extend<frmExtended>(&SuppliesExtra);
        frmExtended& w = Win<frmExtended>();
        EXPECT_EQ(w.log.count(QStringLiteral("installed: own handler there, controls not built")), 1);
        w.Close();
        registry::FlushClosed();
    }
}

TEST_F(WindowExtensionTest, AnotherWindowClassKeepsItsOwnHandlersAndReportsTheMissingOne)
{
    Extend<frmExtended>(&SuppliesExtra);
    Extend<frmExtended>(&ReplacesOwn);
    // frmPlain gets neither extension, so cmdExtra_Action is reported unbound and cmdOwn keeps its
    // own handler.
    frmPlain& w = Win<frmPlain>();
    EXPECT_EQ(w.UnboundEvents(), QStringList{"cmdExtra_Action"});
    w.Get<PushButton>("cmdOwn")->Push();
    EXPECT_EQ(w.log, QStringList{"own"});
}

} // namespace
