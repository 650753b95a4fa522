// Inline checking as the user types on a real keyboard: the key that ends a
// word checks the word before it, also across a question mark.
#include "checking_window.h"

#include "framework/windows.h"
#include "spelling/magic_speller.h"
#include "tests/support/user_input.h"

namespace {

namespace user = test_support::user;

class TypedChecking : public CheckingTest {};

TEST_F(TypedChecking, ABlankAfterAQuestionMarkChecksTheWordBeforeIt)
{
    struct Case {
        const char* typed;
        const char* marks;
    };
    const Case cases[] = {
        {"wrnog? ", "rrrrr.."}, {"the wrnog? ", "....rrrrr.."}, {"wrnog?", "......"}, {"hello? ", "......."}};
    frmChecking& w = window();
    ASSERT_TRUE(user::Activate(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtA->SetText(QString());
        user::Click(w.txtA);
        ASSERT_TRUE(user::HasFocus(w.txtA));
        user::Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.txtA->Text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(marks(w.txtA), QString::fromLatin1(c.marks));
    }
}

} // namespace
