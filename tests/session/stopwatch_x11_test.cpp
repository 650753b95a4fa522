// The stopwatch on the real clock and the real event loop, the test window
// opened by hand: a window left waiting costs at most 2% of one processor,
// the display turns over before anything else due 50 ms past each second,
// and the arrows, clicked, still pause, resume and reset it.
#include "tests/support/session_fixture.h"

#include "framework/clock.h"
#include "framework/timer.h"
#include "session/stopwatch_text.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <string>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

// The process's processor time so far, user and system, in milliseconds.
double ProcessorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double ClockSeconds()
{
    return fw::Microseconds() / 1e6;
}

// Runs the event loop for `ms` of real time, as the program waits for a user.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer); // a coarse one may end 5% early
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec();
}

class StopwatchOnTheClock : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // Real time: the program's own clock and timers.
        fw::timers::UseVirtualTime(false);
        fw::SetClockService(nullptr);
    }

    // Opened by hand; on a loaded machine the stopwatch may have counted a
    // second or two by the time the window is active.
    frmMain& Open() { return LoadChapterByHand("Alpha"); }

    // Runs the event loop for `ms`, as it runs for a user, reading the
    // display. Standing: every reading, each millisecond, shows `held`.
    // Running: every reading shows no more than the whole seconds the clock
    // has counted since the start, and just past each whole second S of the
    // count (50 ms of the clock later) a reading shows at least S. Timers that
    // are due fire in the order of their due times, however late a busy
    // machine lets the event loop run: the stopwatch's own timer, due just
    // past S, fires before that reading. Returns what was wrong, and counts
    // the readings just past a second.
    std::vector<std::string> Watch(frmMain& w, int ms, bool running, const QString& held = {})
    {
        std::vector<std::string> wrong;
        auto seconds = [](const QString& shown) {
            return shown.section(':', 0, 0).toInt() * 60 + shown.section(':', 1, 1).toInt();
        };
        QTimer sampler;
        sampler.setTimerType(Qt::PreciseTimer);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            const QString shown = w.txtTimer2->Text();
            const int counted = int(std::trunc(ClockSeconds() - w.startTime));
            if (!running && shown != held)
                wrong.push_back("standing, it shows " + shown.toStdString());
            if (running && seconds(shown) > counted)
                wrong.push_back(QStringLiteral("it shows %1 with %2 s counted").arg(shown).arg(counted).toStdString());
        });
        std::vector<std::unique_ptr<QTimer>> pastEachSecond;
        if (running) {
            // Each started after `now` was read, so it is due no sooner.
            const double now = ClockSeconds();
            const double end = now + ms / 1000.0;
            for (int second = int(std::trunc(now - w.startTime)) + 1; w.startTime + second + 0.05 < end; ++second) {
                auto reading = std::make_unique<QTimer>();
                reading->setSingleShot(true);
                reading->setTimerType(Qt::PreciseTimer);
                QObject::connect(reading.get(), &QTimer::timeout, [&, second] {
                    ++turns;
                    const QString shown = w.txtTimer2->Text();
                    if (seconds(shown) < second)
                        wrong.push_back(QStringLiteral("just past second %1 it shows %2")
                                            .arg(second)
                                            .arg(shown)
                                            .toStdString());
                });
                reading->start(int(std::ceil((w.startTime + second + 0.05 - now) * 1000.0)));
                pastEachSecond.push_back(std::move(reading));
            }
        }
        sampler.start(1);
        RunFor(ms);
        return wrong;
    }

    int turns = 0;
};

TEST_F(StopwatchOnTheClock, AWaitingTestWindowCostsAtMostTwoPercentOfAProcessor)
{
    frmMain& w = Open();
    RunFor(300); // the window's first paints and the focus settled
    const QString before = w.txtTimer2->Text();
    const double cpuBefore = ProcessorMs();
    const double clockBefore = ClockSeconds();
    RunFor(5000);
    const double cpu = ProcessorMs() - cpuBefore;
    const double seconds = ClockSeconds() - clockBefore;
    RecordProperty("cpu_ms_in_5s", QString::number(cpu, 'f', 1).toStdString());
    std::printf("processor time while the test window waited %.2f s: %.1f ms\n", seconds, cpu);
    EXPECT_LE(cpu, 100.0) << "over " << seconds << " s";
    EXPECT_GE(w.elapsedTime, 5) << "the stopwatch went on counting";
    EXPECT_NE(w.txtTimer2->Text(), before);
}

TEST_F(StopwatchOnTheClock, TheDisplayTurnsOverWithinFiftyMsOfEachSecondThroughPauseResumeAndReset)
{
    frmMain& w = Open();
    EXPECT_EQ(Watch(w, 3300, true), std::vector<std::string>{});
    EXPECT_GE(turns, 2);

    // The left arrow pauses: the count holds.
    user::Click(w.PopupArrow1);
    EXPECT_EQ(w.SW, 1);
    const QString held = w.txtTimer2->Text();
    EXPECT_GE(w.elapsedTime, 3);
    EXPECT_EQ(Watch(w, 1300, false, held), std::vector<std::string>{});

    // It resumes from the held count, turning over at the seconds of the new start.
    user::Click(w.PopupArrow1);
    EXPECT_EQ(w.SW, 0);
    turns = 0;
    EXPECT_EQ(Watch(w, 2300, true), std::vector<std::string>{});
    EXPECT_GE(turns, 2);
    EXPECT_GE(w.elapsedTime, held.section(':', 1).toInt() + 2);

    // The right arrow stops at the reached count; a second click sets zero,
    // which stays.
    user::Click(w.PopupArrow2);
    const QString reached = w.txtTimer2->Text();
    EXPECT_EQ(Watch(w, 1200, false, reached), std::vector<std::string>{});
    user::Click(w.PopupArrow2);
    EXPECT_EQ(w.txtTimer2->Text(), "00:00");
    EXPECT_EQ(Watch(w, 1200, false, QStringLiteral("00:00")), std::vector<std::string>{});

    // The left arrow starts it again from zero.
    const double beforeTheStart = ClockSeconds();
    user::Click(w.PopupArrow1);
    turns = 0;
    EXPECT_EQ(Watch(w, 2300, true), std::vector<std::string>{});
    EXPECT_GE(turns, 2);
    EXPECT_EQ(w.txtTimer2->Text(), StopwatchText(w.elapsedTime));
    EXPECT_LE(w.elapsedTime, int(std::trunc(ClockSeconds() - beforeTheStart)) + 1) << "counted from zero";
}

} // namespace
} // namespace session_test
