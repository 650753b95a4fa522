// The printing centre under real keys: Escape presses its cancel button.
#include "printing_centre_fixture.h"

#include "tests/support/user_input.h"

namespace printing_test {
namespace {

namespace user = test_support::user;

using PrintingCentreKeys = PrintingCentreTest;

TEST_F(PrintingCentreKeys, EscapePressesTheCancelButtonWhichPrintsTheCorrectAnswers)
{
    frmBuild& centre = OpenCentre("Alpha");
    ASSERT_TRUE(user::Activate(centre));
    user::Click(centre.txtPrintFont);
    user::Key(Qt::Key_Return); // no default button: nothing
    EXPECT_TRUE(Printer().Jobs().empty());
    user::Key(Qt::Key_Escape);
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_TRUE(Printer().LastJob().TextsOnPage(1).contains("1) Alpha question 1")) << "not the correct answers";
}

} // namespace
} // namespace printing_test
