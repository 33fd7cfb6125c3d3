#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

// A span of time in 100-nanosecond ticks, the resolution of DateTime. It is a std::chrono duration, so
// std::chrono::duration_cast, hh_mm_ss and the chrono literals work on it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

double TotalSeconds(TimeSpan span);
double TotalMinutes(TimeSpan span);
double TotalHours(TimeSpan span);
double TotalDays(TimeSpan span);

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A UTC date and time from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999, counted in 100 ns ticks
// since the first of these. The default value is the minimum date, which records use for "never".
// Arithmetic that would leave the range stops at its ends.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
    // Ticks of 1970-01-01 00:00:00, the Unix epoch.
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    constexpr DateTime() = default;
    // Throws std::out_of_range for parts that name no valid date and time (a programming error);
    // use TryMake for values that come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    // Ticks outside the range are clamped to its ends.
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime result;
        result.ticks_ = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        return result;
    }
    static DateTime FromSystemClock(std::chrono::system_clock::time_point time);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" and that with a fraction of up to 7 digits, each
    // optionally followed by "Z".
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    // 1 for January 1st.
    int DayOfYear() const;
    // The same day at midnight.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    // Midnight of the latest `first` weekday on or before this date.
    DateTime StartOfWeek(engine::DayOfWeek first = engine::DayOfWeek::Monday) const;
    // Midnight of the first day of this month.
    DateTime StartOfMonth() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar months: the day is clamped to the length of the target month (January 31st plus one
    // month is the last day of February); the time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    std::chrono::system_clock::time_point ToSystemClock() const;
    std::int64_t ToUnixSeconds() const;
    // "2024-03-05T12:34:56Z", with a fraction of seconds only when there is one.
    std::string ToIso8601() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Save records store the ticks; a value outside the range marks the record as damaged.
    template <class Archive> void Serialize(Archive& ar) {
        ar(ticks_);
        if constexpr (Archive::IsReading()) {
            if (ticks_ < 0 || ticks_ > kMaxTicks) {
                ar.Reject("date ticks out of range");
            }
        }
    }

private:
    std::chrono::year_month_day Civil() const;
    DateTime AddTicksSaturated(long double ticks) const;

    std::int64_t ticks_ = 0;
};

} // namespace engine
