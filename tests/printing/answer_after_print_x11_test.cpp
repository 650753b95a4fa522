// An answer clicked after the test window's hidden "Print" procedure has
// given the window a fresh connection: the pick and the mark are stored at
// once, with no message.
#include "printing_centre_fixture.h"

#include "tests/support/test_steps.h"
#include "db/lock_wait.h"
#include "tests/support/user_input.h"


namespace printing_test {
namespace {

namespace user = test_support::user;

using AnswerAfterPrintByHand = PrintingCentreTest;

TEST_F(AnswerAfterPrintByHand, APickAndTheAnswerButtonStoreBothThroughTheFreshConnection)
{
    SetSetting("state", "Use Answer Button");
    frmMain& w = LoadChapterByHand(QStringLiteral("Alpha"));
    w.cmdPrint2->Push(); // a procedure that code presses
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    ASSERT_TRUE(user::Activate(w));

    const quint64 waits = db::LockWaitsBegun();
    user::Click(w.optB); // question 1's answer is A
    ASSERT_TRUE(w.cmdAnswer2->Visible() && w.cmdAnswer2->Enabled());
    user::Click(w.cmdAnswer2);
    EXPECT_EQ(db::LockWaitsBegun(), waits) << "no wait for a lock the window holds itself";
    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Column("Alpha question 1", "X"), "X");
    EXPECT_EQ(MarkOf(1), "X");
    EXPECT_EQ(session_test::ScoreBox(w), "0/1/1/0");
}

} // namespace
} // namespace printing_test
