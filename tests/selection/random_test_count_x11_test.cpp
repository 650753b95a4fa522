// The count of a random test, typed into and clicked as the user does: a
// count of 0, or one too large for a number, is refused, and the test in the
// test window stays as it was.
#include "tests/support/session_fixture.h"

#include "tests/support/case_printer.h"

#include "framework/windows.h"
#include "selection/frm_input.h"
#include "tests/support/user_input.h"

#include <utility>

namespace session_test {
namespace {

namespace user = test_support::user;

class RandomTestCount : public SessionTest, public ::testing::WithParamInterface<fw::MenuItemName<TestWindowMenu>> {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::Bank({{"Alpha", 8}, {"Gamma", 4}}));
    }
};

TEST_P(RandomTestCount, ACountOfZeroIsRefusedAndTheDialogStays)
{
    const fw::MenuItemName<TestWindowMenu> item = GetParam();
    frmMain& w = OpenTest("Alpha");
    ASSERT_TRUE(user::Activate(w));
    const QString question = w.txtQuestion->Text();
    ASSERT_TRUE(w.ChooseMenu(item));
    ASSERT_TRUE(fw::IsOpen<frmInput>());
    frmInput& dialog = fw::Win<frmInput>();
    ASSERT_TRUE(user::Activate(dialog));
    user::Click(dialog.txtInput);
    user::Type("0");
    user::Click(dialog.cmdOK);

    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"A test needs at least one question. Please enter a number greater than 0."}));
    EXPECT_TRUE(fw::IsOpen<frmInput>());
    EXPECT_EQ(dialog.txtInput->Text(), "0");
    EXPECT_EQ(w.Questions().RecordCount(), 8);
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtQuestion->Text(), question);

    // A count of 1 is a test.
    user::Key(Qt::Key_Backspace);
    user::Type("1");
    user::Click(dialog.cmdOK);
    EXPECT_FALSE(fw::IsOpen<frmInput>());
    EXPECT_EQ(w.Questions().RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(MenuItems, RandomTestCount,
                         ::testing::Values(TestWindowMenu::RandomFromCurrent, TestWindowMenu::RandomAll));

class RandomTestCountRoads : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::Bank({{"Alpha", 8}, {"Gamma", 4}}));
    }
};

// Every field where a random test's count is typed: a number too large for
// a count says so, and the test in the test window stays as it was.
TEST_F(RandomTestCountRoads, ACountTooLargeForANumberIsToldSo)
{
    struct Road {
        const char* name;
        // Opens the field and gives it the focus; returns it and what takes it.
        std::pair<fw::TextField*, fw::PushButton*> (*open)(frmMain& w);
    };
    const Road roads[] = {
        {"the chapter's count dialog",
         [](frmMain& w) {
             w.ChooseMenu(TestWindowMenu::RandomFromCurrent);
             frmInput& dialog = fw::Win<frmInput>();
             EXPECT_TRUE(user::Activate(dialog));
             return std::pair{dialog.txtInput, dialog.cmdOK};
         }},
        {"the bank's count dialog",
         [](frmMain& w) {
             w.ChooseMenu(TestWindowMenu::RandomAll);
             frmInput& dialog = fw::Win<frmInput>();
             EXPECT_TRUE(user::Activate(dialog));
             return std::pair{dialog.txtInput, dialog.cmdOK};
         }},
        {"the multi-chapter panel",
         [](frmMain& w) {
             user::Key(Qt::Key_M, Qt::ControlModifier);
             EXPECT_TRUE(w.canChapters->Visible());
             user::DoubleClickRow(w.List11, user::RowOf(w.List11, "Gamma"));
             return std::pair{w.txtNum, w.cmdCreate};
         }},
    };
    frmMain& w = OpenTest("Alpha");
    const QString question = w.txtQuestion->Text();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(user::Activate(w));
        Modal().ClearRecord();
        const auto [field, take] = road.open(w);
        user::Click(field);
        user::Type("99999999999");
        user::Click(take);

        EXPECT_EQ(Modal().MessageTexts(), QStringList({"That number is too large. Please enter a smaller number."}));
        EXPECT_EQ(w.Questions().RecordCount(), 8);
        EXPECT_EQ(w.txtK->Text(), "Alpha");
        EXPECT_EQ(w.txtQuestion->Text(), question);
        if (fw::IsOpen<frmInput>())
            fw::Win<frmInput>().cmdCancel->Push();
        w.cmdCancel1->Push();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace session_test
