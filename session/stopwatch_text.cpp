/*
 * Formats a count of seconds as minutes and seconds, each padded to two digits.
 */
#include "session/stopwatch_text.h"

#include "framework/text.h"

QString StopwatchText(std::int32_t seconds)
{
    const double minutes = fw::Floor(seconds / 60.0);
    return fw::Format(minutes, QStringLiteral("00")) + QStringLiteral(":") +
        fw::Format(seconds % 60, QStringLiteral("00"));
}
