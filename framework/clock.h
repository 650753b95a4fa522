#pragma once
#include <QString>

namespace fw {

// The current date and time as the user reads them, and a tick count.
class ClockService {
public:
    virtual ~ClockService() = default;
    // Today's date in the user's locale, long form.
    virtual QString LongDate() = 0;
    // The time now in the user's locale, long form.
    virtual QString LongTime() = 0;
    // Microseconds since a fixed point early in the run.
    virtual double Microseconds() = 0;
};

QString LongDate();
QString LongTime();
double Microseconds();

// Replaces the clock; returns the one it replaced (nullptr when that was the
// real one). nullptr restores the real one.
ClockService* SetClockService(ClockService* clock);

// A clock that says what the test sets.
class FakeClock : public ClockService {
public:
    QString LongDate() override { return longDate_; }
    QString LongTime() override { return longTime_; }
    double Microseconds() override { return microseconds_; }

    void SetLongDate(const QString& text) { longDate_ = text; }
    void SetLongTime(const QString& text) { longTime_ = text; }
    void SetMicroseconds(double value) { microseconds_ = value; }
    void AdvanceSeconds(double seconds) { microseconds_ += seconds * 1e6; }

private:
    QString longDate_;
    QString longTime_;
    double microseconds_ = 0.0;
};

} // namespace fw
