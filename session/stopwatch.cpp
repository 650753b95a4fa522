// The stopwatch in the status bar: whole seconds since the window opened,
// less the time it stood, driven by Timer1 while it runs. Timer1 wakes just
// past each second the display turns over, not at its designed 1 ms: a test
// window left waiting costs next to no processor time.
#include "framework/clock.h"
#include "framework/text.h"
#include "session/stopwatch_text.h"
#include "testwindow/frm_main.h"

#include <algorithm>
#include <cmath>

namespace {

double ClockSeconds()
{
    return fw::Microseconds() / 1000000.0;
}

// Stops the stopwatch at 0 showing "00:00", whether it ran or stood.
void ResetStopwatch(frmMain& w)
{
    w.StopStopWatch();
    w.elapsedTime = 0;
    w.StartStopWatch();
    w.StopStopWatch();
}

// Milliseconds from the clock reading to just past the moment the count
// reaches elapsed + 1 (the count truncates, so it turns over at whole seconds
// after startTime).
int UntilTheNextSecond(double clockSeconds, std::int32_t start, std::int32_t elapsed)
{
    const double next = double(start) + double(elapsed) + 1.0;
    const double ms = std::ceil((next - clockSeconds) * 1000.0) + 1.0;
    return int(std::clamp(ms, 1.0, 1001.0));
}

// Sets Timer1 to wake when the display next changes.
void WakeAtTheNextSecond(frmMain& w)
{
    w.Timer1->FireNextIn(UntilTheNextSecond(ClockSeconds(), w.startTime, w.elapsedTime));
}

} // namespace

void frmMain::StartStopWatch()
{
    if (Timer1->Mode() != fw::Timer::kOff)
        return;
    startTime = fw::ToInt32(ClockSeconds() - elapsedTime);
    Timer1->SetMode(fw::Timer::kMultiple);
    WakeAtTheNextSecond(*this);
}

void frmMain::StopStopWatch()
{
    if (Timer1->Mode() != fw::Timer::kMultiple)
        return;
    UpdateStopWatch();
    Timer1->SetMode(fw::Timer::kOff);
}

void frmMain::UpdateStopWatch()
{
    elapsedTime = fw::ToInt32(ClockSeconds() - startTime);
    txtTimer2->SetText(StopwatchText(elapsedTime));
}

void frmMain::Timer1_Action()
{
    UpdateStopWatch();
    WakeAtTheNextSecond(*this);
}

void frmMain::cmdReset_Action()
{
    ResetStopwatch(*this);
}

bool frmMain::PopupArrow1_MouseDown(fw::EventArgs&)
{
    if (SW == 0) {
        StopStopWatch();
        SW = 1;
    } else if (SW == 1) {
        StartStopWatch();
        SW = 0;
    }
    return false;
}

bool frmMain::PopupArrow2_MouseDown(fw::EventArgs&)
{
    ResetStopwatch(*this);
    SW = 1;
    return false;
}

bool frmMain::GroupBox1_KeyDown(fw::EventArgs&)
{
    // Shows the time; a standing stopwatch does not count the time it stood.
    if (Timer1->Mode() == fw::Timer::kMultiple)
        UpdateStopWatch();
    else
        txtTimer2->SetText(StopwatchText(elapsedTime));
    return false;
}

void frmMain::_OptionsStartStopwatch_Action()
{
    StartStopWatch();
}

void frmMain::_OptionsStopStopwatch_Action()
{
    StopStopWatch();
}

void frmMain::_OptionsResetStopwatch_Action()
{
    ResetStopwatch(*this);
}
