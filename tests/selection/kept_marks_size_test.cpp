// A session keeps every question it answered, however large: 6,000 answers
// on a bank of 20,000 questions whose Mark has 5,000 rows, stored and resumed.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

#include <gtest/gtest.h>

namespace session_test {
namespace {

class KeptMarksAtSize : public SessionTest {};

TEST_F(KeptMarksAtSize, ASessionPastMarksRowsKeepsAllItsAnswersThroughResume)
{
    constexpr int kQuestions = 20000;
    constexpr int kAnswered = 6000;
    test_support::BankBuilder bank;
    bank.Chapter("Big", kQuestions).Marks(5000);
    bank.Setting("state", "Bypass Answer Button");
    WriteBank(bank);

    frmMain& w = OpenTest("Big");
    ASSERT_EQ(w.LoadedCount(), kQuestions);
    for (int n = 1; n <= kAnswered; ++n) {
        Pick(w, 'B');
        w.cmdNext->Push();
    }
    ASSERT_EQ(w.Right().Value(), kAnswered);
    w.cmdExit->Push();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    EXPECT_EQ(Setting("Count"), QString::number(kAnswered));
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue(),
              QString::number(kAnswered));
    EXPECT_EQ(MarkedCount(), 0);

    Modal().AnswerYes();
    Hub().cmdReLoad->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& resumed = Test();
    // Every answered question is marked, the 6,000th too; the next is not.
    for (const int position : {1, 5000, 5001, kAnswered})
        EXPECT_TRUE(resumed.IsAnswered(position)) << position;
    EXPECT_FALSE(resumed.IsAnswered(kAnswered + 1));
    resumed.ShowPosition(kAnswered);
    Pick(resumed, 'B');
    EXPECT_EQ(resumed.Right().Value(), kAnswered) << "counted once, before the session was left";
    resumed.ShowPosition(kAnswered + 1);
    Pick(resumed, 'B');
    EXPECT_EQ(resumed.Right().Value(), kAnswered + 1);
}

} // namespace
} // namespace session_test
