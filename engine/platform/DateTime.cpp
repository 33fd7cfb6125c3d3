#include "engine/platform/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

namespace chr = std::chrono;

constexpr chr::sys_days kFirstDay = chr::sys_days{chr::year{1} / chr::January / 1};

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const chr::sys_days date{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                             chr::day{static_cast<unsigned>(day)}};
    const std::int64_t days = (date - kFirstDay).count();
    return days * DateTime::kTicksPerDay + hour * DateTime::kTicksPerHour +
           minute * DateTime::kTicksPerMinute + second * DateTime::kTicksPerSecond +
           millisecond * DateTime::kTicksPerMillisecond;
}

// Reads exactly `width` decimal digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t width) {
    if (pos + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    pos += width;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

double TotalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(DateTime::kTicksPerSecond);
}
double TotalMinutes(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(DateTime::kTicksPerMinute);
}
double TotalHours(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(DateTime::kTicksPerHour);
}
double TotalDays(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(DateTime::kTicksPerDay);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) {
        throw std::out_of_range("DateTime: parts name no valid date and time");
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second,
                                          int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    return FromTicks(TicksOf(year, month, day, hour, minute, second, millisecond));
}

DateTime DateTime::FromSystemClock(chr::system_clock::time_point time) {
    return FromTicks(chr::floor<TimeSpan>(time.time_since_epoch()).count() + kUnixEpochTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kLimit = (kMaxTicks / kTicksPerSecond) + 1;
    const std::int64_t clamped = std::clamp<std::int64_t>(seconds, -kLimit, kLimit);
    return FromTicks(clamped * kTicksPerSecond + kUnixEpochTicks);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    const auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) {
        return std::nullopt;
    }
    const auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) {
        return std::nullopt;
    }
    const auto day = Digits(text, pos, 2);
    if (!day) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
    if (Expect(text, pos, 'T') || Expect(text, pos, ' ')) {
        const auto h = Digits(text, pos, 2);
        if (!h || !Expect(text, pos, ':')) {
            return std::nullopt;
        }
        const auto m = Digits(text, pos, 2);
        if (!m || !Expect(text, pos, ':')) {
            return std::nullopt;
        }
        const auto s = Digits(text, pos, 2);
        if (!s) {
            return std::nullopt;
        }
        hour = *h;
        minute = *m;
        second = *s;
        if (Expect(text, pos, '.')) {
            std::int64_t scale = kTicksPerSecond;
            std::size_t count = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                if (++count > 7) {
                    return std::nullopt;
                }
                scale /= 10;
                fractionTicks += (text[pos] - '0') * scale;
                ++pos;
            }
            if (count == 0) {
                return std::nullopt;
            }
        }
    }
    Expect(text, pos, 'Z');
    if (pos != text.size()) {
        return std::nullopt;
    }
    const auto date = TryMake(*year, *month, *day, hour, minute, second);
    if (!date) {
        return std::nullopt;
    }
    return FromTicks(date->Ticks() + fractionTicks);
}

bool DateTime::IsLeapYear(int year) {
    return chr::year{year}.is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    const chr::year_month_day_last last{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                        chr::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

chr::year_month_day DateTime::Civil() const {
    return chr::year_month_day{kFirstDay + chr::days{ticks_ / kTicksPerDay}};
}

int DateTime::Year() const {
    return static_cast<int>(Civil().year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil().month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil().day()));
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    const chr::weekday weekday{kFirstDay + chr::days{ticks_ / kTicksPerDay}};
    return static_cast<engine::DayOfWeek>(weekday.c_encoding());
}

int DateTime::DayOfYear() const {
    const chr::year_month_day civil = Civil();
    const chr::sys_days first{civil.year() / chr::January / 1};
    return static_cast<int>((chr::sys_days{civil} - first).count()) + 1;
}

DateTime DateTime::Date() const {
    return FromTicks(ticks_ - ticks_ % kTicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::StartOfWeek(engine::DayOfWeek first) const {
    const int back = (static_cast<int>(DayOfWeek()) - static_cast<int>(first) + 7) % 7;
    return Date().Add(TimeSpan(-back * kTicksPerDay));
}

DateTime DateTime::StartOfMonth() const {
    const chr::year_month_day civil = Civil();
    return FromTicks((chr::sys_days{civil.year() / civil.month() / 1} - kFirstDay).count() * kTicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.count();
    if (delta > kMaxTicks - ticks_) {
        return MaxValue();
    }
    if (delta < -ticks_) {
        return MinValue();
    }
    return FromTicks(ticks_ + delta);
}

DateTime DateTime::AddTicksSaturated(long double ticks) const {
    if (std::isnan(ticks)) {
        return *this;
    }
    const long double target = static_cast<long double>(ticks_) + ticks;
    if (target <= 0.0L) {
        return MinValue();
    }
    if (target >= static_cast<long double>(kMaxTicks)) {
        return MaxValue();
    }
    return FromTicks(std::llround(target));
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicksSaturated(static_cast<long double>(milliseconds) * kTicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicksSaturated(static_cast<long double>(seconds) * kTicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicksSaturated(static_cast<long double>(minutes) * kTicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicksSaturated(static_cast<long double>(hours) * kTicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddTicksSaturated(static_cast<long double>(days) * kTicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    const chr::year_month_day civil = Civil();
    const std::int64_t index = static_cast<std::int64_t>(static_cast<int>(civil.year())) * 12 +
                               (static_cast<unsigned>(civil.month()) - 1) + months;
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1) {
        return MinValue();
    }
    if (year > 9999) {
        return MaxValue();
    }
    const int day = std::min(static_cast<int>(static_cast<unsigned>(civil.day())),
                             DaysInMonth(static_cast<int>(year), month));
    return FromTicks(TicksOf(static_cast<int>(year), month, day, 0, 0, 0, 0) + ticks_ % kTicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    constexpr int kMaxYears = 10'000;
    return AddMonths(std::clamp(years, -kMaxYears, kMaxYears) * 12);
}

chr::system_clock::time_point DateTime::ToSystemClock() const {
    using Clock = chr::system_clock;
    // The system clock may count finer than ticks and so cover fewer years: stop at its limits.
    constexpr TimeSpan kLowest = chr::ceil<TimeSpan>(Clock::time_point::min().time_since_epoch());
    constexpr TimeSpan kHighest = chr::floor<TimeSpan>(Clock::time_point::max().time_since_epoch());
    const TimeSpan sinceEpoch = std::clamp(TimeSpan(ticks_ - kUnixEpochTicks), kLowest, kHighest);
    return Clock::time_point(chr::duration_cast<Clock::duration>(sinceEpoch));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return chr::floor<chr::seconds>(TimeSpan(ticks_ - kUnixEpochTicks)).count();
}

std::string DateTime::ToIso8601() const {
    std::array<char, 40> buffer{};
    int length = std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(),
                               Day(), Hour(), Minute(), Second());
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    if (const std::int64_t fraction = ticks_ % kTicksPerSecond; fraction != 0) {
        length = std::snprintf(buffer.data(), buffer.size(), ".%07lld", static_cast<long long>(fraction));
        std::string digits(buffer.data(), static_cast<std::size_t>(length));
        while (digits.back() == '0') {
            digits.pop_back();
        }
        text += digits;
    }
    text += 'Z';
    return text;
}

} // namespace engine
