#include "framework/event_loop_yield.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace fw {
namespace {

bool g_enabled = true;
// Often enough that a window under a long walk still answers at once to the
// eye; rare enough that the walk's repaints cost little beside the walk.
int g_intervalMs = 50;

} // namespace

void YieldToEventLoop()
{
    if (g_enabled && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SetYieldEnabled(bool enabled)
{
    const bool previous = g_enabled;
    g_enabled = enabled;
    return previous;
}

bool YieldEnabled()
{
    return g_enabled;
}

bool PacedYield::Due() const
{
    return g_enabled && since_.elapsed() >= g_intervalMs;
}

bool PacedYield::Yield()
{
    if (!Due())
        return false;
    YieldToEventLoop();
    since_.start();
    return true;
}

int SetYieldInterval(int ms)
{
    const int previous = g_intervalMs;
    g_intervalMs = ms < 0 ? 0 : ms;
    return previous;
}

int YieldInterval()
{
    return g_intervalMs;
}

} // namespace fw
