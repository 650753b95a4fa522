// A feature's handlers on a window's extension points, each written in the
// point's own signature: the window runs them as its own, a handler without
// an answer passing the event on.
#include "tests/framework/extension_points_window.h"

#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"

#include <gtest/gtest.h>

namespace {

void AddHandlerOfEachSignature(frmPoints& w)
{
    w.On(frmPoints::cmdGo_Action, [&w] { w.log << "go"; });
    w.On(frmPoints::txtKey_KeyDown, [&w](fw::EventArgs& e) {
        w.log << "down " + e.key;
        return e.key == "t";
    });
    w.On(frmPoints::txtKey_KeyUp, [&w](fw::EventArgs& e) { w.log << "up " + e.key; });
    w.On(frmPoints::_FileGo_Action, [&w] { w.log << "menu go"; });
}

fw::EventArgs KeyArgs(const QString& key)
{
    fw::EventArgs args;
    args.key = key;
    return args;
}

class ExtensionPointTest : public test_support::FrameworkWindowTest {
protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        fw::Extend<frmPoints>(&AddHandlerOfEachSignature);
    }
};

TEST_F(ExtensionPointTest, EachHandlerRunsInItsSignatureAndOnlyAnAnsweringOneTakesTheEvent)
{
    frmPoints& w = fw::Win<frmPoints>();
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    EXPECT_FALSE(w.cmdGo->Raise("Action")); // passed on
    fw::EventArgs t = KeyArgs("t");
    fw::EventArgs u = KeyArgs("u");
    EXPECT_TRUE(w.txtKey->Raise("KeyDown", t)); // the handler's answer comes back
    EXPECT_FALSE(w.txtKey->Raise("KeyDown", u));
    EXPECT_FALSE(w.txtKey->Raise("KeyUp", u));
    EXPECT_TRUE(w.ChooseMenu(PointsMenu::FileGo));
    EXPECT_EQ(w.log, (QStringList{"go", "down t", "down u", "up u", "menu go"}));
}

} // namespace
