// An answer clicked while another program holds the file's write lock: the
// card keeps nothing of it (no option chosen, no circle drawn, no verdict or
// letter shown, no count), and once the lock is gone the user's next answer
// is a whole one, in every answer mode: verdict shown as the mode shows it,
// counted and stored.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "appearance/picture_resources.h"
#include "session/card.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <cctype>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

// Which click meets the lock.
enum class Failing { kPick, kAnswerButton, kCopyPanelAnswer };

struct FailedAnswer {
    const char* mode;
    Failing failing;
    bool letterShown; // after the whole answer
    bool verdictShown;
    const char* questionAfter;
};

void PrintTo(const FailedAnswer& c, std::ostream* os)
{
    const char* failing[] = {"the pick", "Answer", "the copy panel's Answer"};
    *os << c.mode << ", " << failing[static_cast<int>(c.failing)];
}

class FailedAnswerBase : public SessionTest {
protected:
    int NotSavedMessages()
    {
        int told = 0;
        for (const QString& text : Modal().MessageTexts())
            told += text.startsWith("The change was not saved because");
        return told;
    }

    static bool NoCircleDrawn(const frmMain& w)
    {
        const fw::PicturePtr off = radOff();
        for (const fw::Canvas* image : {w.radA, w.radB, w.radC, w.radD})
            if (!card::ShowsPicture(image, off))
                return false;
        return true;
    }
};

class FailedAnswerTest : public FailedAnswerBase, public ::testing::WithParamInterface<FailedAnswer> {
protected:
    // The click that meets the lock, as the case says.
    static void Answer(frmMain& w, Failing failing)
    {
        switch (failing) {
        case Failing::kPick: user::Click(w.optC); break;
        case Failing::kAnswerButton: user::Click(w.cmdAnswer2); break;
        case Failing::kCopyPanelAnswer:
            if (!w.grpQuillfin->Visible())
                user::Click(w.cmdTransfer);
            user::Click(w.cmdAnswer);
            break;
        }
    }
};

TEST_P(FailedAnswerTest, NothingOfTheFailedAnswerStaysAndTheNextIsWhole)
{
    const FailedAnswer& c = GetParam();
    SetSetting("state", c.mode);
    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.cmdNext);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3"); // answered C
    // The other program's lock is met at once rather than waited for.
    w.ZelD.SetBusyTimeout(20);
    const bool picking = c.failing == Failing::kPick;
    // With an Answer button failing, the pick before it is stored and counted.
    if (!picking)
        user::Click(w.optC);
    const QString scoresBefore = ScoreBox(w);
    const QString snoopBefore = Column("Alpha question 3", "Snoop");

    Modal().ClearRecord();
    {
        test_support::ExclusiveLock lock(DatabasePath(), /*writesOnly=*/true);
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        Answer(w, c.failing);
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_GE(NotSavedMessages(), 1) << "the user is told";
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3") << "the test stays on the question";
    EXPECT_EQ(ScoreBox(w), scoresBefore);
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(MarkOf(3), "");
    EXPECT_FALSE(w.txtAnswer->Visible()) << "no letter revealed";
    EXPECT_FALSE(w.txtSA->Visible()) << "no verdict revealed";
    if (picking) {
        EXPECT_FALSE(w.optC->Value()) << "the option is not left chosen";
        EXPECT_TRUE(NoCircleDrawn(w));
        EXPECT_EQ(Column("Alpha question 3", "Snoop"), snoopBefore);
    } else {
        EXPECT_TRUE(w.optC->Value()) << "the stored pick stays chosen";
    }

    // The lock is gone: the user answers again.
    if (picking)
        Answer(w, c.failing);
    if (!picking || QLatin1String(c.mode) == QLatin1String("Use Answer Button"))
        Answer(w, picking ? Failing::kAnswerButton : c.failing);

    EXPECT_EQ(ScoreBox(w), "1/0/1/100") << "right, counted once";
    EXPECT_EQ(Column("Alpha question 3", "Snoop"), "C");
    EXPECT_EQ(Column("Alpha question 3", "Remember"), "X");
    EXPECT_EQ(MarkOf(3), "X");
    EXPECT_EQ(w.txtQuestion->Text(), c.questionAfter);
    EXPECT_EQ(w.txtAnswer->Visible(), c.letterShown);
    EXPECT_EQ(w.txtSA->Visible(), c.verdictShown);
    if (c.verdictShown) {
        EXPECT_EQ(w.txtSA->Text(), "Correct");
    }
}

// The letter beside an option chooses it and draws its circle.
using FailedLetterPick = FailedAnswerBase;

TEST_F(FailedLetterPick, ALetterClickedUnderALockLeavesNoCircleDrawn)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha"); // question 1, answered A
    w.ZelD.SetBusyTimeout(20);
    {
        test_support::ExclusiveLock lock(DatabasePath(), /*writesOnly=*/true);
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(w.lblA);
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(NotSavedMessages(), 1);
    EXPECT_FALSE(w.optA->Value());
    EXPECT_TRUE(NoCircleDrawn(w));
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");

    user::Click(w.lblA);
    EXPECT_TRUE(w.optA->Value());
    EXPECT_TRUE(card::ShowsPicture(w.radA, radOn()));
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(Column("Alpha question 1", "Snoop"), "A");
    EXPECT_EQ(MarkOf(1), "X");
}

// Failures are told once in a run of them: a second click under the same
// lock is not told again, but a failure that follows a stored answer is.
TEST_F(FailedLetterPick, AFailureAfterAStoredAnswerIsToldAgain)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha"); // question 1, answered A
    w.ZelD.SetBusyTimeout(20);
    auto pickUnderLock = [&](fw::RadioButton* option) {
        test_support::ExclusiveLock lock(DatabasePath(), /*writesOnly=*/true);
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(option);
        EXPECT_FALSE(expected.Failures().empty());
    };
    Modal().ClearRecord();
    pickUnderLock(w.optA);
    pickUnderLock(w.optB);
    EXPECT_EQ(NotSavedMessages(), 1) << "one run of failures, told once";

    user::Click(w.optA);
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    pickUnderLock(w.optB);
    EXPECT_EQ(NotSavedMessages(), 2) << "a new run after a stored answer";
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_EQ(MarkOf(2), "");
}

const FailedAnswer kCases[] = {
    {"Use Answer Button", Failing::kPick, true, true, "Alpha question 3"},
    {"Use Answer Button", Failing::kAnswerButton, true, true, "Alpha question 3"},
    {"Use Answer Button", Failing::kCopyPanelAnswer, true, true, "Alpha question 3"},
    {"Bypass Answer Button", Failing::kPick, true, true, "Alpha question 3"},
    {"Turbo-Answer", Failing::kPick, false, true, "Alpha question 4"},
    {"Don't Tell Me How I'm Doing", Failing::kPick, false, false, "Alpha question 4"},
    {"Show Only Correct Answer", Failing::kPick, false, false, "Alpha question 3"},
};

std::string CaseName(const ::testing::TestParamInfo<FailedAnswer>& info)
{
    std::string name;
    for (const char* c = info.param.mode; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    const char* failing[] = {"Pick", "AnswerButton", "CopyPanelAnswer"};
    return name + "_" + failing[static_cast<int>(info.param.failing)];
}

INSTANTIATE_TEST_SUITE_P(Modes, FailedAnswerTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
} // namespace session_test
