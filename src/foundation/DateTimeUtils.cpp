#include "foundation/DateTimeUtils.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <ctime>

#include "platform/engine/Engine.h"
#include "platform/store/Store.h"

namespace {

using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_seconds;
using std::chrono::sys_time;

constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr uint64_t kTicksMask = uint64_t{kTicksCeiling} - 1;
constexpr int64_t kTicksPerDay = DateTimeTicks(std::chrono::days(1)).count();

// Tick zero of the stored form: 0001-01-01 00:00:00.
constexpr std::chrono::sys_days kUtcEpoch{std::chrono::year{1} / 1 / 1};
constexpr std::chrono::local_days kLocalEpoch{std::chrono::year{1} / 1 / 1};

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}

// How far the local clock is ahead of UTC at a UTC instant.
seconds UtcOffsetAt(sys_time<DateTimeTicks> utc) {
    tzset();
    const std::time_t time = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&time, &local)) return seconds(0);
    return seconds(local.tm_gmtoff);
}

}  // namespace

void DateTimeUtils::StoreDateTimeInPlayerPrefs(const std::string& prefsKey, DateTime dateTime) {
    engine::Store& store = Prefs();
    store.SetString(prefsKey, std::to_string(ToBinary(dateTime)));
    store.Save();
}

DateTimeResult DateTimeUtils::GetDateTimeFromPlayerPrefs(const std::string& prefsKey) {
    const engine::Store& store = Prefs();
    if (!store.HasKey(prefsKey)) return {false, Now()};

    const std::string text = store.GetString(prefsKey);
    int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error != std::errc() || end != text.data() + text.size()) {
        spdlog::warn("date-time under '{}' is not a stored instant: '{}'", prefsKey, text);
        return {false, Now()};
    }
    return {true, FromBinary(binary)};
}

int64_t DateTimeUtils::ToBinary(DateTime dateTime) {
    int64_t ticks = (ToUtc(dateTime) - kUtcEpoch).count();
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<int64_t>(kLocalMark | (static_cast<uint64_t>(ticks) & kTicksMask));
}

DateTime DateTimeUtils::FromBinary(int64_t binary) {
    const auto bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalMark) == 0) return kLocalEpoch + DateTimeTicks(ticks);

    // Counts just below the ceiling are UTC instants shortly before year 1.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    const sys_time<DateTimeTicks> utc = kUtcEpoch + DateTimeTicks(ticks);
    ticks += DateTimeTicks(UtcOffsetAt(utc)).count();
    if (ticks < 0) ticks += kTicksPerDay;
    return kLocalEpoch + DateTimeTicks(ticks);
}

DateTime DateTimeUtils::Now() {
    // The engine's clock, which a simulated run moves with its frames.
    return FromSystemTime(engine::Engine::Exists() ? engine::Engine::Get().clock().Now()
                                                   : std::chrono::system_clock::now());
}

DateTime DateTimeUtils::FromUtc(sys_time<DateTimeTicks> utc) {
    return DateTime((utc + UtcOffsetAt(utc)).time_since_epoch());
}

sys_time<DateTimeTicks> DateTimeUtils::ToUtc(DateTime dateTime) {
    // The offset belongs to the UTC instant being sought: guess it from the wall clock read as
    // UTC, then correct it once, which settles every zone whose changes are hours apart.
    const sys_time<DateTimeTicks> wallClock(dateTime.time_since_epoch());
    const sys_time<DateTimeTicks> guess = wallClock - UtcOffsetAt(wallClock);
    return wallClock - UtcOffsetAt(guess);
}

DateTime DateTimeUtils::FromSystemTime(std::chrono::system_clock::time_point utc) {
    return FromUtc(floor<DateTimeTicks>(utc));
}

std::chrono::system_clock::time_point DateTimeUtils::ToSystemTime(DateTime dateTime) {
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(ToUtc(dateTime));
}
