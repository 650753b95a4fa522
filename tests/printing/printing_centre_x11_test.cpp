// The printing centre driven with the mouse and keys: from the test window's
// "Print" to a custom title, a stored title colour and a list with answers.
#include "printing_centre_fixture.h"

#include "tests/support/user_input.h"

namespace printing_test {
namespace {

namespace user = test_support::user;

using PrintingCentreRoad = PrintingCentreTest;

// Real mouse clicks and typing drive the whole path: the test window's Print, then a custom title,
// a stored colour and one recorded printout.
TEST_F(PrintingCentreRoad, ACustomTitleAndAStoredColourHeadTheListWithAnswers)
{
    frmMain& test = LoadChapterByHand(QStringLiteral("Alpha"));

    user::Click(test.cmdBuild);
    frmBuild& centre = fw::Win<frmBuild>();
    ASSERT_TRUE(centre.Visible());
    // Activation must succeed, or the keystrokes typed below would go to another window.
    ASSERT_TRUE(user::Activate(centre));
    EXPECT_EQ(centre.txtTestTitle->Text(), "Alpha");

    user::Click(centre.optCustomTitle);
    // Choosing the custom title must move focus into the title field, so typing lands there with
    // no extra click.
    EXPECT_TRUE(user::HasFocus(centre.txtTestTitle));
    user::Type("Week 3 quiz");
    EXPECT_EQ(centre.txtTestTitle->Text(), "Week 3 quiz");

    Modal().AnswerColor(QColor(0, 128, 0));
    user::Click(centre.recTitleColor);
    // Green 128 is stored as 128*256 = 32768.
    EXPECT_EQ(Setting("fontColor"), "32768");

    user::Click(centre.optAnswers);
    ASSERT_TRUE(centre.cmdBuild->Enabled());
    user::Click(centre.cmdBuild);

    // One press of Build must give exactly one job, headed by the typed title in the chosen
    // colour.
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    const fw::RecordedJob& job = Printer().LastJob();
    const fw::PrintedText* title = job.Find("Week 3 quiz");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, QColor(0, 128, 0));
    // Questions 1 to 4 are numbered in order. The answer line is the literal "Answer -->  " with
    // two spaces before the answer column.
    for (int n = 1; n <= 4; ++n) {
        const QString question = "Alpha question " + QString::number(n);
        EXPECT_TRUE(job.Find(QString::number(n) + ") " + Column(question, "Question"))) << n;
    }
    EXPECT_TRUE(job.Find("Answer -->  " + Column("Alpha question 3", "Answer")));
}

} // namespace
} // namespace printing_test
