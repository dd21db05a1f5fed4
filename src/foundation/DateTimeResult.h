#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

// One tick of the game's date-times: 100 nanoseconds.
using DateTimeTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// A local wall-clock date-time: ticks since 1970-01-01 00:00:00 on the local clock, with no zone
// attached. It spans far more than the years 1 to 9999. DateTimeUtils converts it to and from UTC
// with the process's time zone (the TZ variable), and gives the current one.
using DateTime = std::chrono::local_time<DateTimeTicks>;

// What a read of a stored instant yields.
struct DateTimeResult {
    bool timeWroteInPlayerPrefs = false;  // the key existed
    DateTime dateTime{};                  // the stored instant, or the current local time when absent
};
