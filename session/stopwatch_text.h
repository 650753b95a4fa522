#pragma once
#include <QString>

#include <cstdint>

// The stopwatch display: minutes and seconds, each at least two digits, the
// minutes without an upper limit (6005 seconds read "100:05").
QString StopwatchText(std::int32_t seconds);
