// "Cheat" shows the score box that "Don't Tell Me How I'm Doing" hides.
#include "tests/support/session_fixture.h"

#include "framework/dialogs.h"

namespace session_test {
namespace {

class Cheat : public SessionTest {
protected:
    frmMain& OpenHidingTheScore()
    {
        SetSetting("state", "Don't Tell Me How I'm Doing");
        return OpenTest("Alpha");
    }
};

TEST_F(Cheat, YesShowsTheScoreBoxAndOffersToHideIt)
{
    frmMain& w = OpenHidingTheScore();
    // The Yes is set before the push so the modal question is answered without a user.
    Modal().AnswerYes();
    w.cmdCheat->Push();
    // Exactly two messages: the question with its buttons, then a plain remark once Yes is given.
    ASSERT_EQ(Modal().Shown().size(), 2u);
    EXPECT_EQ(Modal().Shown()[0].text,
              "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ");
    EXPECT_TRUE(fw::IsQuestion(Modal().Shown()[0].buttons));
    EXPECT_EQ(Modal().Shown()[1].text, "I am disappointed");
    EXPECT_FALSE(fw::IsQuestion(Modal().Shown()[1].buttons));
    EXPECT_TRUE(w.grp1->Visible());
    EXPECT_EQ(w.cmdCheat->Caption(), "Hide score?");

    // With the box shown, the same button hides it straight away and gets its "Cheat" caption
    // back.
    w.cmdCheat->Push();
    EXPECT_EQ(Modal().Shown().size(), 2u) << "hiding asks nothing";
    EXPECT_FALSE(w.grp1->Visible());
    EXPECT_EQ(w.cmdCheat->Caption(), "Cheat");
}

TEST_F(Cheat, NoChangesNothing)
{
    frmMain& w = OpenHidingTheScore();
    // Answering No leaves grp1 hidden and the caption unchanged, ending on its own remark.
    Modal().AnswerNo();
    w.cmdCheat->Push();
    EXPECT_EQ(Modal().MessageTexts().last(), "You are truly bold?");
    EXPECT_FALSE(w.grp1->Visible());
    EXPECT_EQ(w.cmdCheat->Caption(), "Cheat");
}

TEST_F(Cheat, TheModeItemsLeaveItsCaptionAlone)
{
    frmMain& w = OpenHidingTheScore();
    Modal().AnswerYes();
    w.cmdCheat->Push();
    // Bypass mode hides the Cheat button; the "Don't Tell" item shows it again and hides grp1
    // while the caption stays "Hide score?".
    w.ChooseMenu(TestWindowMenu::mnuBipassAnswerButton);
    EXPECT_FALSE(w.cmdCheat->Visible());
    w.ChooseMenu(TestWindowMenu::OptionsDontTell);
    EXPECT_FALSE(w.grp1->Visible());
    EXPECT_TRUE(w.cmdCheat->Visible());
    EXPECT_EQ(w.cmdCheat->Caption(), "Hide score?");
    // A push under the old caption only hides, so grp1 stays hidden and the caption returns to
    // "Cheat".
    w.cmdCheat->Push();
    EXPECT_EQ(w.cmdCheat->Caption(), "Cheat");
    EXPECT_FALSE(w.grp1->Visible());
}

} // namespace
} // namespace session_test
