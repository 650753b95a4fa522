// The study aids' lists driven with the mouse and keys on a real X server:
// each window opens with no row chosen and nothing to act on, and a click
// below the rows takes a choice away again.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_review.h"
#include "studyaids/frm_skill.h"
#include "tests/support/user_input.h"

#include <functional>

namespace hub_test {
namespace {

namespace user = test_support::user;

class StudyAidLists : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        FailOnHandlerErrors();
        WriteBank(Bank({{"Anatomy", 2}, {"NR - Trauma", 2}}));
        ASSERT_TRUE(Db().SQLExecute("INSERT INTO Recall (Chapter, Time) VALUES (?, ?)",
                                    {QString("Anatomy"), QString("Bones and more.")}));
        Hub();
    }
};

// Tab moves the focus round the window until it reaches the list.
bool TabTo(fw::Listbox* list)
{
    for (int i = 0; i < 40 && !user::HasFocus(list); ++i)
        user::Key(Qt::Key_Tab);
    return user::HasFocus(list);
}

TEST_F(StudyAidLists, AListTakingTheFocusChoosesNothingAndAClickBelowItsRowsTakesTheChoiceAway)
{
    struct Case {
        const char* name;
        std::function<fw::Window&()> open;
        std::function<fw::Listbox*(fw::Window&)> list;
        // Whether the window offers its action on the chosen row.
        std::function<bool(fw::Window&)> offered;
    };
    const Case cases[] = {
        {"chapter review", []() -> fw::Window& { return fw::Win<frmReview>(); },
         [](fw::Window& w) { return static_cast<frmReview&>(w).List1; },
         [](fw::Window& w) { return static_cast<frmReview&>(w).cmdDelete->Enabled(); }},
        {"registry exam", []() -> fw::Window& { return fw::Win<frmNR>(); },
         [](fw::Window& w) { return static_cast<frmNR&>(w).List1; },
         [](fw::Window& w) { return !static_cast<frmNR&>(w).txtChapter->Text().isEmpty(); }},
        {"skill sheets", []() -> fw::Window& { return fw::Win<frmSkill>(); },
         [](fw::Window& w) { return static_cast<frmSkill&>(w).List1; },
         [](fw::Window& w) {
             auto& skill = static_cast<frmSkill&>(w);
             return skill.cmdPrint->Enabled() || !skill.txtTitle->Text().isEmpty();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::Window& w = c.open();
        fw::Listbox* list = c.list(w);
        ASSERT_TRUE(user::Activate(w));
        ASSERT_TRUE(TabTo(list));
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_FALSE(c.offered(w));

        user::ClickRow(list, 0);
        EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_TRUE(c.offered(w));
        user::ClickAt(list, user::BelowRows(list));
        EXPECT_EQ(list->ListIndex(), -1);
        if (std::string(c.name) == "skill sheets") {
            EXPECT_FALSE(c.offered(w)) << "no title, nothing to print";
        }
        w.Close();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace hub_test
