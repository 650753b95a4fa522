// A session keeps every question it answered, however large: a session of
// 6,000 answered questions on a bank of 20,000 whose Mark has 5,000 rows,
// resumed, answered on, stored and resumed again.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/database_files.h"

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
    // Each pick answers and moves on.
    bank.Setting("state", "Turbo-Answer");
    WriteBank(bank);
    // The last session: the chapter's first 6,000 questions answered rightly.
    for (const auto& [column, value] : {std::pair{"Chapter", "Big"}, std::pair{"Total", "6001"},
                                        std::pair{"Correct", "6000"}, std::pair{"Incorrect", "0"},
                                        std::pair{"Count", "6000"}, std::pair{"Score", "100"}})
        SetSetting(column, value);
    ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(),
                                               "INSERT INTO KeptMark (\"Key\") SELECT ID FROM Questions WHERE "
                                               "CAST(QNUM AS INTEGER) <= ?",
                                               {kAnswered}));

    auto resume = [this]() -> frmMain& {
        Modal().AnswerYes();
        Hub().cmdReLoad->Push();
        EXPECT_TRUE(fw::IsOpen<frmMain>());
        return Test();
    };
    // The "X" beside the card of the question at a position.
    auto counted = [](frmMain& test, int position) {
        test.ShowPosition(position);
        return test.lblX->Text() == "X";
    };
    frmMain& w = resume();
    for (const int position : {1, 5000, 5001, kAnswered})
        EXPECT_TRUE(counted(w, position)) << position;
    EXPECT_FALSE(counted(w, kAnswered + 1));
    // One more answered, past Mark's rows as the others.
    w.ShowPosition(kAnswered + 1);
    Pick(w, 'B');
    EXPECT_EQ(w.Right().Value(), kAnswered + 1);
    w.cmdExit->Push();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    EXPECT_EQ(Setting("Count"), QString::number(kAnswered + 1));
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue(),
              QString::number(kAnswered + 1));
    EXPECT_EQ(MarkedCount(), 0);

    frmMain& again = resume();
    for (const int position : {1, 5001, kAnswered + 1})
        EXPECT_TRUE(counted(again, position)) << position;
    again.ShowPosition(5001);
    Pick(again, 'B');
    EXPECT_EQ(again.Right().Value(), kAnswered + 1) << "counted once, before the session was left";
}

} // namespace
} // namespace session_test
