#pragma once
#include "framework/control.h"

#include <cstdint>
#include <memory>

class QTimer;

namespace fw {

// A timer control: mode 0 off, 1 fires once after its period and turns off,
// 2 fires every period. Its Action runs on the event loop, never inside a
// running handler: one that comes due while a handler yields or shows a modal
// box waits, at no cost, until the handler returns; only the timers of a modal
// window fire inside its loop.
class Timer : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Timer;
    enum Mode { kOff = 0, kSingle = 1, kMultiple = 2 };

    Timer();
    ~Timer() override;

    int Mode() const { return mode_; }
    // Setting the mode (re)starts the countdown, even to the same mode.
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Running() const { return enabled_ && mode_ != kOff; }
    // The next firing of a running timer comes `ms` from now, to the
    // millisecond, instead of after its period; the period (what the window's
    // design says) holds again for the firings after it. A repeating action
    // that only needs to run at known moments sleeps in between.
    void FireNextIn(int ms);

    // The scheduler's entry: the period has passed.
    void Elapse();

private:
    bool MayFireNow() const;
    void Restart();
    void Start(int ms, bool precise);
    void Stop();

    int mode_ = kOff;
    int period_ = 1000;
    bool enabled_ = true;
    std::unique_ptr<QTimer> qtimer_;
};

// Tests step timers on a virtual clock instead of real time.
namespace timers {
void UseVirtualTime(bool on);
// Moves the virtual clock forward, firing every timer that comes due, in order.
void Advance(int ms);
// Fires what is due now (period 0 single shots and the like).
inline void RunDue()
{
    Advance(0);
}
int ActiveCount();
} // namespace timers

} // namespace fw
