#include "framework/timer.h"

#include "framework/dispatch.h"
#include "framework/modal_window.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <vector>

namespace fw {
namespace {

struct Scheduled {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order; // ties fire in the order they were started
};

struct VirtualClock {
    bool on = false;
    std::int64_t now = 0;
    std::uint64_t counter = 0;
    std::vector<Scheduled> queue;

    void Remove(Timer* t)
    {
        queue.erase(std::remove_if(queue.begin(), queue.end(), [t](const Scheduled& s) { return s.timer == t; }),
                    queue.end());
    }
};

// Never destroyed: a timer that outlives the statics still unhooks itself.
VirtualClock& Clock()
{
    static auto* clock = new VirtualClock;
    return *clock;
}

// Timers that came due while a handler ran. They wait without a countdown and
// are tried again each time a handler returns, so a message box left open
// for hours costs nothing.
struct Waiting {
    std::vector<Timer*> timers;
    bool retryPosted = false;

    void Remove(Timer* t) { std::erase(timers, t); }
};

Waiting& WaitingTimers()
{
    static auto* waiting = new Waiting;
    return *waiting;
}

void RetryWaiting()
{
    auto& waiting = WaitingTimers();
    waiting.retryPosted = false;
    const std::vector<Timer*> pass = waiting.timers;
    for (Timer* t : pass) {
        // An earlier action may have stopped or deleted it: then it left the list.
        auto it = std::find(waiting.timers.begin(), waiting.timers.end(), t);
        if (it == waiting.timers.end())
            continue;
        waiting.timers.erase(it);
        t->Elapse(); // fires, or waits again
    }
}

void WatchHandlerReturns()
{
    static const bool watching = [] {
        OnHandlerReturn([](int) {
            auto& waiting = WaitingTimers();
            if (waiting.timers.empty() || waiting.retryPosted)
                return;
            waiting.retryPosted = true;
            QTimer::singleShot(0, [] { RetryWaiting(); });
        });
        return true;
    }();
    (void)watching;
}

} // namespace

Timer::Timer() = default;

Timer::~Timer()
{
    Stop();
}

void Timer::SetMode(int mode)
{
    mode_ = (mode == kSingle || mode == kMultiple) ? mode : kOff;
    Restart();
}

void Timer::SetPeriod(int ms)
{
    period_ = std::max(0, ms);
    if (Running())
        Restart();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void Timer::Stop()
{
    Clock().Remove(this);
    WaitingTimers().Remove(this);
    if (qtimer_)
        qtimer_->stop();
}

void Timer::Restart()
{
    Start(period_, false);
}

void Timer::FireNextIn(int ms)
{
    Start(std::max(0, ms), true);
}

void Timer::Start(int ms, bool precise)
{
    Stop();
    if (!Running())
        return;
    auto& clock = Clock();
    if (clock.on) {
        // A repeating timer of period 0 comes due once per step of the clock.
        const int step = (mode_ == kMultiple) ? std::max(1, ms) : ms;
        clock.queue.push_back({this, clock.now + step, clock.counter++});
        return;
    }
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { Elapse(); });
    }
    qtimer_->setSingleShot(true);
    // A coarse timer may come up to 5% of its interval late.
    qtimer_->setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    qtimer_->start(ms);
}

void Timer::Elapse()
{
    if (!Running())
        return;
    if (!MayFireNow()) {
        // A handler is yielding to the event loop or showing a modal box: the
        // action waits until it returns.
        WatchHandlerReturns();
        WaitingTimers().timers.push_back(this);
        return;
    }
    if (mode_ == kSingle)
        mode_ = kOff;
    else
        Restart();
    Raise(QStringLiteral("Action"));
}

bool Timer::MayFireNow() const
{
    if (Clock().on || DispatchDepth() == 0)
        return true;
    // Inside a modal window's loop its own timers go on.
    return ParentWindow() && ParentWindow() == ModalWindowAtRest();
}

namespace timers {

void UseVirtualTime(bool on)
{
    auto& clock = Clock();
    clock.on = on;
    clock.queue.clear();
    clock.now = 0;
}

void Advance(int ms)
{
    auto& clock = Clock();
    const std::int64_t target = clock.now + std::max(0, ms);
    for (;;) {
        auto next =
            std::min_element(clock.queue.begin(), clock.queue.end(), [](const Scheduled& a, const Scheduled& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == clock.queue.end() || next->due > target)
            break;
        Timer* timer = next->timer;
        clock.now = next->due;
        clock.queue.erase(next);
        timer->Elapse();
    }
    clock.now = target;
}

int ActiveCount()
{
    return static_cast<int>(Clock().queue.size());
}

} // namespace timers
} // namespace fw
