#include "framework/event_loop_yield.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace fw {
namespace {

bool g_enabled = true;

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

} // namespace fw
