/*
 * Routes LongDate, LongTime and Microseconds to the installed ClockService, or to a SystemClock
 * built on first need when none is installed; SetClockService swaps the installed pointer and
 * returns the previous one.
 */
#include "framework/clock.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTime>

namespace fw {
namespace {

class SystemClock : public ClockService {
public:
    SystemClock() { origin_.start(); }

    QString LongDate() override { return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat); }

    QString LongTime() override { return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat); }

    double Microseconds() override { return static_cast<double>(origin_.nsecsElapsed()) / 1000.0; }

private:
    QElapsedTimer origin_;
};

// Only a pointer: nothing here deletes an installed clock, so it must outlive its installation.
ClockService* g_installed = nullptr;

ClockService& Current()
{
    if (g_installed)
        return *g_installed;
    // Built on the first call made with nothing installed, so Microseconds counts from that call.
    static SystemClock real;
    return real;
}

} // namespace

QString LongDate()
{
    return Current().LongDate();
}

QString LongTime()
{
    return Current().LongTime();
}

double Microseconds()
{
    return Current().Microseconds();
}

ClockService* SetClockService(ClockService* clock)
{
    ClockService* previous = g_installed;
    g_installed = clock;
    return previous;
}

} // namespace fw
