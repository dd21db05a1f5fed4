#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/DateTimeResult.h"

// Stores instants in the key-value store, and converts between local and UTC date-times.
//
// The stored form is the decimal text of a signed 64-bit number: bit 63 set marks a local time,
// bits 0 to 61 count the UTC ticks since 0001-01-01 00:00:00 (a count below zero is kept as
// 2^62 plus the count).
class DateTimeUtils {
public:
    // Writes the stored form of dateTime under prefsKey and saves.
    static void StoreDateTimeInPlayerPrefs(const std::string& prefsKey, DateTime dateTime);
    // The instant stored under prefsKey; the current local time, flagged as not written, when the
    // key is absent or does not hold a stored instant. Never writes.
    static DateTimeResult GetDateTimeFromPlayerPrefs(const std::string& prefsKey);

    // The stored form as a number, and back.
    static int64_t ToBinary(DateTime dateTime);
    static DateTime FromBinary(int64_t binary);

    // The local time now, as the running engine's clock tells it.
    static DateTime Now();
    // Conversions use the local time zone's offset from UTC at that instant.
    static DateTime FromUtc(std::chrono::sys_time<DateTimeTicks> utc);
    static std::chrono::sys_time<DateTimeTicks> ToUtc(DateTime dateTime);
    // The same with the system clock, whose range is about 1678 to 2262.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point utc);
    static std::chrono::system_clock::time_point ToSystemTime(DateTime dateTime);
};
