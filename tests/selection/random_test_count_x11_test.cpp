// The count dialog of a random test, typed into and clicked as the user does:
// a count of 0 is refused, and the test in the test window stays as it was.
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "selection/frm_input.h"
#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

class RandomTestCount : public SessionTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::Bank({{"Alpha", 8}, {"Gamma", 4}}));
    }
};

TEST_P(RandomTestCount, ACountOfZeroIsRefusedAndTheDialogStays)
{
    const char* item = GetParam();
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
    EXPECT_EQ(w.rs.RecordCount(), 8);
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtQuestion->Text(), question);

    // A count of 1 is a test.
    user::Key(Qt::Key_Backspace);
    user::Type("1");
    user::Click(dialog.cmdOK);
    EXPECT_FALSE(fw::IsOpen<frmInput>());
    EXPECT_EQ(w.rs.RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(MenuItems, RandomTestCount, ::testing::Values("RandomFromCurrent", "RandomAll"));

} // namespace
} // namespace session_test
