// The stopwatch: whole seconds as minutes and seconds, paused and reset by
// the status bar's arrows and the Options menu.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"

#include "session/stopwatch_text.h"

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
    Clock().AdvanceSeconds(GetParam().seconds);
    Wait(1);
    EXPECT_EQ(w.txtTimer2->Text(), GetParam().text);
    EXPECT_EQ(w.elapsedTime, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Seconds, StopwatchAfter,
                         ::testing::Values(Reading{59, "00:59"}, Reading{60, "01:00"}, Reading{3600, "60:00"},
                                           Reading{6005, "100:05"}));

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
