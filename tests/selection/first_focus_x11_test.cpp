// The test window as a keyboard user meets it: opened from the hub with the
// mouse on a real X server, the keyboard starts at the question, and the
// window's Tab order goes on from there.
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

struct Opening {
    const char* name;
    std::function<void(frmContents& hub)> open;
};

void PrintTo(const Opening& c, std::ostream* os)
{
    *os << c.name;
}

class FirstFocus : public SessionTest, public ::testing::WithParamInterface<Opening> {};

// Not in the score box's read-only "Correct", from where Tab and Space
// opened the printing centre: in the question, and Tab goes on to the moves.
TEST_P(FirstFocus, IsTheQuestionAndTabGoesOnToTheMoves)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    GetParam().open(hub);
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    EXPECT_TRUE(user::HasFocus(w.txtQuestion));
    EXPECT_FALSE(user::HasFocus(w.txtCorrect));

    w.cmdNext->Push();
    ASSERT_EQ(w.txtSet->Text(), "2");
    user::Click(w.txtQuestion);
    user::Key(Qt::Key_Tab);
    EXPECT_TRUE(user::HasFocus(w.cmdFirst));
    user::Key(Qt::Key_Space);
    EXPECT_EQ(w.txtSet->Text(), "1") << "Space pressed the first question's button";
    EXPECT_FALSE(fw::IsOpen<frmBuild>()) << "the printing centre opened";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FirstFocus,
    ::testing::Values(Opening{"LoadChapter",
                              [](frmContents& hub) {
                                  user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
                                  user::Click(hub.cmdLoadChapter);
                              }},
                      Opening{"DoubleClickOnAChapter",
                              [](frmContents& hub) { user::DoubleClickRow(hub.List1, user::RowOf(hub.List1, "Alpha")); }},
                      Opening{"LoadAllChapters", [](frmContents& hub) { user::Click(hub.cmdLoadAll); }}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
