// A list box and a field driven with the mouse and keys on a real X server.
#include "framework/controls.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMPICK_CONTROLS(X) \
    X(fw::Listbox, lstWords, window, "", 10, 10, 200, 200, (), Change) \
    X(fw::TextField, txtWord, window, "", 220, 10, 160, 22, (), KeyDown)
// clang-format on

class frmPick : public fw::Window {
public:
    static constexpr const char* kClassName = "frmPick";
    FW_CONTROL_MEMBERS(FRMPICK_CONTROLS)
    QList<int> changes;

protected:
    void Layout() override { SetSize(400, 230); }
    void CreateControls() override
    {
        for (const char* w : {"alpha", "beta", "gamma"})
            lstWords->AddRow(QString::fromLatin1(w));
    }
};

FW_DEFINE_CONTROLS(frmPick, FRMPICK_CONTROLS)

void frmPick::lstWords_Change()
{
    changes << lstWords->ListIndex();
}

bool frmPick::txtWord_KeyDown(fw::EventArgs&)
{
    return false;
}

class ListInput : public ::testing::Test {
protected:
    void SetUp() override { fw::timers::UseVirtualTime(true); }
    void TearDown() override
    {
        fw::registry::CloseAll();
        fw::registry::FlushClosed();
        fw::timers::UseVirtualTime(false);
    }
    std::unique_ptr<fw::RecordingServices> services_ = fw::UseRecordingServices();
};

} // namespace

namespace user = test_support::user;

TEST_F(ListInput, AClickOnARowChoosesItAndTypingReachesTheFocusedField)
{
    frmPick& w = fw::Win<frmPick>();
    ASSERT_TRUE(user::Activate(w));
    user::ClickRow(w.lstWords, 1);
    EXPECT_EQ(w.lstWords->ListIndex(), 1);
    EXPECT_EQ(w.changes, QList<int>{1});
    EXPECT_TRUE(user::HasFocus(w.lstWords));

    user::Click(w.txtWord);
    EXPECT_TRUE(user::HasFocus(w.txtWord));
    user::Type("Ödem x");
    EXPECT_EQ(w.txtWord->Text(), "Ödem x");
}
