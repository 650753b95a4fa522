// The test window as a keyboard user meets it: opened from the hub with the
// mouse on a real X server, the keyboard starts at the question, and the
// window's Tab order goes on from there.
#include "clicked_roads.h"

#include "desktop/menu_bars.h"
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

// A road that puts a new set on the card of an open test window.
struct NewSet {
    const char* name;
    std::function<void(ClickedRoads& t, frmMain& w)> road;
    // The road closed a panel with the focus in it: the keyboard is back at
    // the question. Else it stays where the user left it (CL).
    bool atQuestion;
};

void PrintTo(const NewSet& c, std::ostream* os)
{
    *os << c.name;
}

class FocusAfterANewSet : public ClickedRoads, public ::testing::WithParamInterface<NewSet> {};

// Alpha's first question answered wrongly and saved (CL); the road; the
// keyboard is never in the score box's read-only fields.
TEST_P(FocusAfterANewSet, IsTheQuestion)
{
    frmMain& w = LoadChapterByHand("Alpha");
    ClickOption(w, 'B');
    user::Click(w.cmdAnswer2);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    Modal().ClearRecord();
    GetParam().road(*this, w);
    ASSERT_TRUE(user::Activate(w));
    EXPECT_EQ(user::HasFocus(w.txtQuestion), GetParam().atQuestion);
    if (!GetParam().atQuestion) {
        EXPECT_TRUE(user::HasFocus(w.cmdClone));
    }
    for (fw::TextField* field : {w.txtCorrect, w.txtIncorrect, w.txtCount1, w.txtScore})
        EXPECT_FALSE(user::HasFocus(field)) << field->Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FocusAfterANewSet,
    ::testing::Values(NewSet{"SavedSessionLoaded", [](ClickedRoads& t, frmMain& w) { t.LoadSession(w); }, true},
                      NewSet{"DrillAfterASavedSession",
                             [](ClickedRoads& t, frmMain& w) {
                                 t.LoadSession(w);
                                 user::Key(Qt::Key_I, Qt::ControlModifier);
                             },
                             true},
                      NewSet{"DrillByItsKeys",
                             [](ClickedRoads&, frmMain&) { user::Key(Qt::Key_I, Qt::ControlModifier); }, false},
                      NewSet{"DrillFromTheMenu",
                             [](ClickedRoads&, frmMain& w) {
                                 ASSERT_TRUE(
                                     w.ChooseMenu(TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter));
                             },
                             false}),
    [](const ::testing::TestParamInfo<NewSet>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
