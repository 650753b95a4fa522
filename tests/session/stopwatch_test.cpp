// The stopwatch: whole seconds as minutes and seconds, paused and reset by
// the status bar's arrows and the Options menu.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"

#include "session/stopwatch_text.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace session_test {
namespace {

struct Reading {
    int seconds;
    const char* text;
};
using test_support::PrintTo;

class StopwatchText_ : public ::testing::TestWithParam<Reading> {};

TEST_P(StopwatchText_, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(StopwatchText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Seconds, StopwatchText_,
                         ::testing::Values(Reading{0, "00:00"}, Reading{9, "00:09"}, Reading{59, "00:59"},
                                           Reading{60, "01:00"}, Reading{61, "01:01"}, Reading{75, "01:15"},
                                           Reading{3599, "59:59"}, Reading{3600, "60:00"}, Reading{6000, "100:00"},
                                           Reading{6005, "100:05"}));

class Stopwatch : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Clock().SetMicroseconds(5'000'000'000.0); // the clock's origin does not matter
    }
    // Lets whole seconds pass on the clock and the timers.
    void Pass(int seconds) { Wait(seconds * 1000); }
    bool Running(frmMain& w) { return w.Timer1->Mode() == fw::Timer::kMultiple; }
    void Arrow(fw::PopupArrow* arrow)
    {
        fw::EventArgs e;
        arrow->Raise("MouseDown", e);
    }
};

class StopwatchAfter : public Stopwatch, public ::testing::WithParamInterface<Reading> {};

TEST_P(StopwatchAfter, CountsFromTheOpening)
{
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    Pass(GetParam().seconds);
    Wait(1);
    EXPECT_EQ(w.txtTimer2->Text(), GetParam().text);
    EXPECT_EQ(w.elapsedTime, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Seconds, StopwatchAfter,
                         ::testing::Values(Reading{59, "00:59"}, Reading{60, "01:00"}, Reading{3600, "60:00"},
                                           Reading{6005, "100:05"}));

// Where the clock stands within its second when the stopwatch starts, and
// when it is paused and resumed: the display turns over just past each whole
// second of the clock (the start keeps whole seconds), one firing of Timer1
// per second, however the second was cut.
struct Cut {
    const char* name;
    double openAt; // the clock's fraction of a second at the opening
    double pauseFor; // seconds standing, from the middle of a second; 0: no pause
};

void PrintTo(const Cut& c, std::ostream* os)
{
    *os << c.name;
}

class StopwatchTurnsOver : public Stopwatch, public ::testing::WithParamInterface<Cut> {
protected:
    // Runs the clock a millisecond at a time for `ms`: the milliseconds past
    // its last whole second at which the display changed, and how often
    // Timer1 fired (each firing writes the display, blanked before each step).
    std::pair<std::vector<int>, int> Watch(frmMain& w, int ms)
    {
        std::vector<int> lateness;
        int firings = 0;
        for (int i = 0; i < ms; ++i) {
            const QString before = w.txtTimer2->Text();
            w.txtTimer2->SetText(QString());
            Wait(1);
            const QString after = w.txtTimer2->Text();
            if (after.isEmpty()) {
                w.txtTimer2->SetText(before);
                continue;
            }
            ++firings;
            if (after != before) {
                const double now = Clock().Microseconds() / 1e6;
                lateness.push_back(int(std::lround((now - std::floor(now)) * 1000.0)));
            }
        }
        return {lateness, firings};
    }
};

TEST_P(StopwatchTurnsOver, WithinFiftyMillisecondsOfEachSecondFiringOncePerSecond)
{
    const Cut& cut = GetParam();
    Clock().SetMicroseconds((5000.0 + cut.openAt) * 1e6);
    frmMain& w = OpenTest("Alpha");
    ASSERT_EQ(w.txtTimer2->Text(), "00:00");
    // To the middle of the clock's fifth second from the opening.
    auto [lateness, firings] = Watch(w, 5500 - int(std::lround(cut.openAt * 1000)));
    if (cut.pauseFor > 0) {
        // Paused, then resumed, each with the left arrow.
        EXPECT_EQ(w.txtTimer2->Text(), "00:05");
        Arrow(w.PopupArrow1);
        const QString held = w.txtTimer2->Text();
        auto [standing, standingFirings] = Watch(w, int(cut.pauseFor * 1000));
        EXPECT_TRUE(standing.empty());
        EXPECT_EQ(standingFirings, 0) << "a standing stopwatch does not wake";
        EXPECT_EQ(w.txtTimer2->Text(), held);
        Arrow(w.PopupArrow1);
        auto [resumed, resumedFirings] = Watch(w, 5000);
        lateness.insert(lateness.end(), resumed.begin(), resumed.end());
        firings += resumedFirings;
        EXPECT_EQ(w.txtTimer2->Text(), "00:10");
    } else {
        EXPECT_EQ(w.txtTimer2->Text(), "00:05");
    }
    for (const int late : lateness) {
        EXPECT_GE(late, 0);
        EXPECT_LE(late, 50);
    }
    const int expectedTurns = cut.pauseFor > 0 ? 10 : 5;
    EXPECT_EQ(int(lateness.size()), expectedTurns);
    EXPECT_LE(firings, expectedTurns + 2) << "Timer1 wakes more than once a second";
}

INSTANTIATE_TEST_SUITE_P(Cuts, StopwatchTurnsOver,
                         ::testing::Values(Cut{"OnTheSecond", 0.0, 0}, Cut{"ThirdInto", 0.3, 0},
                                           Cut{"JustBefore", 0.999, 0}, Cut{"PausedWithinASecond", 0.3, 1.45},
                                           Cut{"PausedNearlyASecond", 0.7, 0.999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stopwatch, PauseAndResumeWithTheLeftArrowGoOnFromTheCount)
{
    frmMain& w = OpenTest("Alpha");
    Pass(20);
    Arrow(w.PopupArrow1);
    EXPECT_FALSE(Running(w));
    EXPECT_EQ(w.SW, 1);
    EXPECT_EQ(w.txtTimer2->Text(), "00:20");
    Pass(100);
    EXPECT_EQ(w.txtTimer2->Text(), "00:20");
    Arrow(w.PopupArrow1);
    EXPECT_TRUE(Running(w));
    EXPECT_EQ(w.SW, 0);
    Pass(5);
    EXPECT_EQ(w.txtTimer2->Text(), "00:25");
}

TEST_F(Stopwatch, TheRightArrowStopsAtZero)
{
    frmMain& w = OpenTest("Alpha");
    Pass(42);
    Arrow(w.PopupArrow2);
    EXPECT_FALSE(Running(w));
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    EXPECT_EQ(w.SW, 1);
    Arrow(w.PopupArrow1);
    Pass(3);
    EXPECT_EQ(w.txtTimer2->Text(), "00:03") << "a start counts from zero";
}

TEST_F(Stopwatch, ResetFromTheMenuStopsAtZeroRunningOrNot)
{
    frmMain& w = OpenTest("Alpha");
    Pass(30);
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::OptionsResetStopwatch));
    EXPECT_FALSE(Running(w));
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    EXPECT_EQ(w.elapsedTime, 0);
    Pass(30);
    w.ChooseMenu(TestWindowMenu::OptionsResetStopwatch);
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    EXPECT_EQ(w.SW, 0) << "the menu leaves the arrow's flag alone";
    w.ChooseMenu(TestWindowMenu::OptionsStartStopwatch);
    Pass(7);
    EXPECT_EQ(w.txtTimer2->Text(), "00:07");
}

TEST_F(Stopwatch, StartAndStopFromTheMenu)
{
    frmMain& w = OpenTest("Alpha");
    Pass(10);
    w.ChooseMenu(TestWindowMenu::OptionsStopStopwatch);
    EXPECT_FALSE(Running(w));
    EXPECT_EQ(w.txtTimer2->Text(), "00:10");
    w.ChooseMenu(TestWindowMenu::OptionsStopStopwatch);
    EXPECT_EQ(w.txtTimer2->Text(), "00:10");
    Pass(50);
    w.ChooseMenu(TestWindowMenu::OptionsStartStopwatch);
    w.ChooseMenu(TestWindowMenu::OptionsStartStopwatch);
    Pass(10);
    EXPECT_EQ(w.txtTimer2->Text(), "00:20");
    // The flag was left at 0: the first press of the left arrow stops.
    EXPECT_EQ(w.SW, 0);
    Arrow(w.PopupArrow1);
    EXPECT_FALSE(Running(w));
}

TEST_F(Stopwatch, AKeyOnTheStatusBarOnlyShowsTheTime)
{
    frmMain& w = OpenTest("Alpha");
    Pass(10);
    Arrow(w.PopupArrow1);
    Pass(60);
    w.txtTimer2->SetText("");
    fw::EventArgs key;
    key.key = "a";
    EXPECT_FALSE(w.GroupBox1->Raise("KeyDown", key));
    EXPECT_EQ(w.txtTimer2->Text(), "00:10");
    EXPECT_EQ(w.elapsedTime, 10);
    EXPECT_FALSE(Running(w));
}

} // namespace
} // namespace session_test
