// A list box and a field driven with the mouse and keys on a real X server.
#include "framework/controls.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <functional>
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
    FW_CONTROL_MEMBERS(frmPick, FRMPICK_CONTROLS)
    QList<int> changes;

protected:
    void Layout() override { SetSize(400, 230); }
    void CreateControls() override
    {
        // Rows land at indices 0, 1 and 2 in this order, and the tests choose them by number.
        // Nothing is chosen yet, so ListIndex starts at -1.
        for (const char* w : {"alpha", "beta", "gamma"})
            lstWords->AddRow(QString::fromLatin1(w));
    }
};

FW_DEFINE_CONTROLS(frmPick, FRMPICK_CONTROLS)

void frmPick::lstWords_Change()
{
    // Each Change appends the list's index at that moment, so a test sees how many Change events
    // came and in what order, with -1 when the choice was taken away.
    changes << lstWords->ListIndex();
}

bool frmPick::txtWord_KeyDown(fw::EventArgs&)
{
    // Answers false for every key, so the typing test checks the field's own handling of the text.
    return false;
}

class ListInput : public test_support::FrameworkWindowTest {};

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

TEST_F(ListInput, TakingTheFocusChoosesNoRowAndArrowKeysChooseFromTheFirst)
{
    frmPick& w = fw::Win<frmPick>();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtWord);
    // Backtab from the field moves the focus back to the list. Only the focus arrives: the test
    // expects no row chosen and no Change.
    user::Key(Qt::Key_Backtab);
    ASSERT_TRUE(user::HasFocus(w.lstWords));
    EXPECT_EQ(w.lstWords->ListIndex(), -1);
    EXPECT_TRUE(w.changes.isEmpty());

    user::Key(Qt::Key_Down);
    EXPECT_EQ(w.lstWords->ListIndex(), 0);
    user::Key(Qt::Key_Down);
    user::Key(Qt::Key_Down);
    // From -1 the first Down chooses row 0, two more reach 2, and Up goes back to 1. Each step
    // raises one Change, giving 0, 1, 2, 1.
    user::Key(Qt::Key_Up);
    EXPECT_EQ(w.lstWords->ListIndex(), 1);
    EXPECT_EQ(w.changes, (QList<int>{0, 1, 2, 1}));
}

TEST_F(ListInput, AClickBelowTheRowsOrACtrlClickOnTheChosenRowTakesTheChoiceAway)
{
    struct Case {
        const char* name;
        std::function<void(frmPick&)> takeAway;
    };
    const Case cases[] = {
        {"click below the rows", [](frmPick& w) { user::ClickAt(w.lstWords, user::BelowRows(w.lstWords)); }},
        {"ctrl-click on the chosen row", [](frmPick& w) { user::ClickRow(w.lstWords, 2, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPick& w = fw::Win<frmPick>();
        ASSERT_TRUE(user::Activate(w));
        user::ClickRow(w.lstWords, 2);
        ASSERT_EQ(w.lstWords->ListIndex(), 2);
        // Cleared so that only the Change from the taking-away is counted.
        w.changes.clear();

        c.takeAway(w);
        EXPECT_EQ(w.lstWords->ListIndex(), -1);
        EXPECT_EQ(w.changes, QList<int>{-1});
        EXPECT_TRUE(w.lstWords->Text().isEmpty());

        // The next click chooses again.
        user::ClickRow(w.lstWords, 0);
        EXPECT_EQ(w.lstWords->ListIndex(), 0);
        // The window is closed and the closed one flushed before the next case asks fw::Win for a
        // frmPick again.
        w.Close();
        fw::registry::FlushClosed();
    }
}
