/*
 * Checks how a local date and time is stored as a decimal text in the player preferences and read
 * back, possibly in another time zone. The stored number counts 100-nanosecond ticks from year 1
 * in UTC and carries a mark in its top bits. Results depend on the TZ variable of the process, so
 * each test sets the zone before it converts anything. Reading also has to report whether a usable
 * instant was there, and it falls back to the current time without writing to the store.
 */
#include "foundation/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/store/Store.h"
#include "support/GameHarness.h"

namespace {

using namespace std::chrono;

// A tick is 100 nanoseconds, so a day has 86,400 times 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864'000'000'000;

// Builds a reading of the local clock without consulting any zone, so the tables below can be
// built before a test sets TZ.
DateTime Local(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours(hour) + minutes(minute) + seconds(second);
}

// Ticks since 0001-01-01 00:00:00 on the local clock.
DateTime FromYearOne(int64_t ticks) {
    // One tick gives 100 nanoseconds past midnight on the first day of year 1.
    return local_days{year{1} / 1 / 1} + DateTimeTicks(ticks);
}

// Each test runs in its own data folder and puts the process's time zone back afterwards.
class DateTimeUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An unset TZ differs from an empty one, so a variable that was absent is removed rather
        // than set to an empty text.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library takes over a changed TZ only when tzset runs, so the restored zone needs
        // it too.
        tzset();
    }

    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    engine::Store& store() { return game_.engine().store(); }

    // The text is copied, because a later setenv may overwrite or free what getenv points to.
    std::optional<std::string> savedZone_ =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    GameHarness game_;
};

// One local time in a zone and the exact text it has to be stored as. The local mark is the top
// bit, which makes the numbers negative: 637134336000000000 ticks for 2020 minus 2^63 gives
// -8586237700854775808.
struct Encoded {
    const char* zone;
    DateTime local;
    const char* text;
};

// POSIX zone texts ("JST-9" is nine hours ahead of UTC) keep the arithmetic exact.
const std::vector<Encoded> kEncoded = {
    {"UTC", Local(2020, 1, 1), "-8586237700854775808"},
    {"UTC", Local(1969, 7, 20, 20, 17, 40), "-8602157898254775808"},
    {"EST5", Local(1950, 6, 15, 12), "-8608184416854775808"},
    {"UTC", Local(1, 1, 1), "-9223372036854775808"},
    // Four hours before year 1 in UTC: kept as 2^62 minus four hours.
    {"JST-9", Local(1, 1, 1, 5), "-4611686162427387904"},
};

TEST_F(DateTimeUtilsTest, StoresTheLocalMarkAndUtcTicksAndReadsThemBack) {
    for (const Encoded& c : kEncoded) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        UseZone(c.zone);
        DateTimeUtils::StoreDateTimeInPlayerPrefs("INSTANT", c.local);
        EXPECT_EQ(store().GetString("INSTANT"), c.text);
        EXPECT_EQ(store().DirtyCount(), 0u) << "not saved";

        // The zone is unchanged since the write, so the reading must match to the tick.
        const DateTimeResult read = DateTimeUtils::GetDateTimeFromPlayerPrefs("INSTANT");
        EXPECT_TRUE(read.timeWroteInPlayerPrefs);
        EXPECT_EQ(read.dateTime, c.local);
    }
}

// Feeds texts straight into the store, so decoding is checked apart from the encoder. In the first
// case, four hours before year 1 in UTC becomes nine hours before it in UTC-5, and the added day
// gives 15:00.
TEST_F(DateTimeUtilsTest, DecodesStoredTextsByTheRulesOfEachMark) {
    struct Case {
        const char* zone;
        const char* text;
        DateTime expected;
    };
    // In the third case the count is 2^62 minus one day plus one tick. It wraps to minus one day
    // plus one tick, and the added day leaves a single tick.
    const std::vector<Case> cases = {
        // Written at 05:00 in UTC+9 before year 1 began in UTC; in UTC-5 it is nine hours before
        // year 1, and a day is added.
        {"EST5", "-4611686162427387904", Local(1, 1, 1, 15)},
        // 2^62 minus one day is still a count of its own; one tick more wraps below zero.
        {"UTC", "-4611686882427387904", FromYearOne((int64_t{1} << 62) - kTicksPerDay)},
        {"UTC", "-4611686882427387903", FromYearOne(1)},
        // Without the local mark the ticks are taken as they are, in any zone, UTC mark or not.
        {"JST-9", "637134336000000000", Local(2020, 1, 1)},
        {"JST-9", "5248820354427387904", Local(2020, 1, 1)},
        {"JST-9", "0", Local(1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        UseZone(c.zone);
        store().SetString("INSTANT", c.text);
        const DateTimeResult read = DateTimeUtils::GetDateTimeFromPlayerPrefs("INSTANT");
        EXPECT_TRUE(read.timeWroteInPlayerPrefs);
        EXPECT_EQ(read.dateTime, c.expected);
    }
}

TEST_F(DateTimeUtilsTest, InstantWrittenInOneZoneReadsAsTheSameMomentInAnother) {
    struct Case {
        DateTime tokyo;
        DateTime newYork;
    };
    // The Tokyo times of the first two cases are both noon UTC, which New York reads as 7:00 in
    // winter and 8:00 in summer. The third crosses midnight, so the date changes as well.
    const std::vector<Case> cases = {
        {Local(2021, 1, 1, 21), Local(2021, 1, 1, 7)},  // New York on standard time
        {Local(2021, 7, 1, 21), Local(2021, 7, 1, 8)},  // and on summer time
        {Local(1965, 3, 10, 9, 30), Local(1965, 3, 9, 19, 30)},
    };
    for (const Case& c : cases) {
        UseZone("Asia/Tokyo");
        DateTimeUtils::StoreDateTimeInPlayerPrefs("ONE_SESSION", c.tokyo);
        // This must run before the zone changes, because ToUtc interprets the local time in the
        // zone that is current.
        const auto moment = DateTimeUtils::ToUtc(c.tokyo);

        UseZone("America/New_York");
        const DateTimeResult read = DateTimeUtils::GetDateTimeFromPlayerPrefs("ONE_SESSION");
        EXPECT_TRUE(read.timeWroteInPlayerPrefs);
        EXPECT_EQ(read.dateTime, c.newYork);
        EXPECT_EQ(DateTimeUtils::ToUtc(read.dateTime), moment);
    }

    // Repeats the check with the current time, which unlike the table values has a fraction of a
    // second that must survive the text.
    UseZone("Asia/Tokyo");
    const DateTime now = DateTimeUtils::Now();
    DateTimeUtils::StoreDateTimeInPlayerPrefs("ONE_SESSION", now);
    const auto moment = DateTimeUtils::ToUtc(now);
    UseZone("America/New_York");
    EXPECT_EQ(DateTimeUtils::ToUtc(DateTimeUtils::GetDateTimeFromPlayerPrefs("ONE_SESSION").dateTime),
              moment);
}

TEST_F(DateTimeUtilsTest, KeyNeverWrittenReadsAsNowAndStaysAbsent) {
    UseZone("JST-9");
    // Readings taken before and after bracket the fallback, so the test needs no fixed clock.
    const DateTime before = DateTimeUtils::Now();
    const DateTimeResult read = DateTimeUtils::GetDateTimeFromPlayerPrefs("NEVER_WRITTEN");
    const DateTime after = DateTimeUtils::Now();

    EXPECT_FALSE(read.timeWroteInPlayerPrefs);
    EXPECT_LE(before, read.dateTime);
    EXPECT_LE(read.dateTime, after);
    EXPECT_FALSE(store().HasKey("NEVER_WRITTEN"));
    EXPECT_EQ(store().DirtyCount(), 0u);
}

TEST_F(DateTimeUtilsTest, TextThatIsNoStoredInstantReadsAsNotWritten) {
    // Holds an integer, not a text, and is expected to count as not written.
    store().SetInt("NUMBER", 42);
    // The parser takes no blanks, no plus sign and no trailing letters. The last text has twenty
    // digits and exceeds a signed 64-bit integer.
    for (const char* text : {"", "abc", "12x", " -1", "+5", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        store().SetString("BROKEN", text);
        // Saving first brings the dirty count to zero, so a count above zero afterwards would show
        // that the read had written something.
        ASSERT_TRUE(store().Save());
        const DateTime before = DateTimeUtils::Now();
        const DateTimeResult read = DateTimeUtils::GetDateTimeFromPlayerPrefs("BROKEN");
        EXPECT_FALSE(read.timeWroteInPlayerPrefs);
        EXPECT_LE(before, read.dateTime);
        EXPECT_EQ(store().GetString("BROKEN"), text);
        EXPECT_EQ(store().DirtyCount(), 0u);
    }
    EXPECT_FALSE(DateTimeUtils::GetDateTimeFromPlayerPrefs("NUMBER").timeWroteInPlayerPrefs);
}

TEST_F(DateTimeUtilsTest, NowAndSystemTimeFollowTheZone) {
    UseZone("JST-9");
    const auto system = system_clock::now();
    const DateTime now = DateTimeUtils::Now();
    // Nine hours are 32,400 seconds, and the one-second tolerance covers the time between the two
    // clock readings.
    EXPECT_NEAR(duration<double>(now.time_since_epoch() - system.time_since_epoch()).count(), 9 * 3600.0,
                1.0);

    UseZone("EST5");
    // Midnight UTC on 1 January is 19:00 on 31 December five hours to the west, so the conversion
    // crosses a year boundary both ways.
    const system_clock::time_point newYear = sys_days{year{2020} / 1 / 1};
    EXPECT_EQ(DateTimeUtils::FromSystemTime(newYear), Local(2019, 12, 31, 19));
    EXPECT_EQ(DateTimeUtils::ToSystemTime(Local(2019, 12, 31, 19)), newYear);
    EXPECT_EQ(DateTimeUtils::ToUtc(Local(1, 1, 1)), sys_days{year{1} / 1 / 1} + hours(5));
}

}  // namespace
