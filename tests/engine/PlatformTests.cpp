#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "engine/platform/UtcClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

// ---- Log ----

TEST(Log, CaptureRecordsLevelsAndText) {
    const LogCapture capture(LogCapture::Echo::Off);
    Log::Debug("debug line");
    Log::Info("info line");
    Log::Warning("warning line");
    Log::Error("error line");
    Log::Write(LogLevel::Info, "written line");

    const std::vector<LogLine> expected = {{LogLevel::Debug, "debug line"},
                                           {LogLevel::Info, "info line"},
                                           {LogLevel::Warning, "warning line"},
                                           {LogLevel::Error, "error line"},
                                           {LogLevel::Info, "written line"}};
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_TRUE(capture.Contains("warning"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "error"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "error"));
    EXPECT_FALSE(capture.Contains("absent"));
    EXPECT_EQ(capture.Count("line"), 5U);
}

TEST(Log, CaptureSeesOnlyLinesWhileAliveAndAtItsLevel) {
    Log::Info("before any capture");
    const LogCapture outer(LogCapture::Echo::Off);
    {
        const LogCapture warningsOnly(LogCapture::Echo::Off, LogLevel::Warning);
        Log::Info("inner info");
        Log::Warning("inner warning");
        EXPECT_EQ(warningsOnly.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "inner warning"}}));
    }
    Log::Info("later line");
    EXPECT_FALSE(outer.Contains("before any capture"));
    EXPECT_EQ(outer.Count("inner"), 2U);
    EXPECT_TRUE(outer.Contains("later line"));
}

TEST(Log, CaptureIgnoresMinLevelOfTheOtherSinks) {
    const LogCapture capture(LogCapture::Echo::Off);
    Log::SetMinLevel(LogLevel::Error);
    Log::Debug("quiet on stderr");
    Log::SetMinLevel(LogLevel::Debug);
    EXPECT_TRUE(capture.Contains("quiet on stderr"));
}

TEST(Log, FileGetsFormattedLinesAtOrAboveMinLevel) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("engine-log-test-" + std::to_string(::getpid())) / "run.log";
    ASSERT_TRUE(Log::OpenFile(path));
    const LogCapture quiet(LogCapture::Echo::Off);
    Log::SetMinLevel(LogLevel::Info);
    Log::Debug("dropped");
    Log::Info("kept info");
    Log::Error("kept error");
    Log::SetMinLevel(LogLevel::Debug);
    Log::CloseFile();
    Log::Info("after close");

    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), "[I] kept info\n[E] kept error\n");
    std::filesystem::remove_all(path.parent_path());
}

TEST(Log, LevelTags) {
    EXPECT_EQ(LogLevelTag(LogLevel::Debug), "D");
    EXPECT_EQ(LogLevelTag(LogLevel::Info), "I");
    EXPECT_EQ(LogLevelTag(LogLevel::Warning), "W");
    EXPECT_EQ(LogLevelTag(LogLevel::Error), "E");
}

// ---- Random ----

constexpr std::uint32_t kSeeds[] = {0U, 1U, 42U, 12345U, 0xDEADBEEFU, UINT32_MAX};

TEST(Random, IntRangeNeverReachesTheTopAndCoversTheRest) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 2}, {-3, 3}, {10, 11}, {-5, -1}, {0, 10}};
    for (const std::uint32_t seed : kSeeds) {
        Random random(seed);
        for (const Case& c : cases) {
            std::set<int> seen;
            for (int i = 0; i < 2000; ++i) {
                const int value = random.Range(c.min, c.max);
                ASSERT_GE(value, c.min) << "seed " << seed;
                ASSERT_LT(value, c.max) << "seed " << seed;
                seen.insert(value);
            }
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min))
                << "seed " << seed << " [" << c.min << ", " << c.max << ")";
        }
    }
}

TEST(Random, IntRangeWithEmptyOrReversedBoundsGivesMin) {
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(Random, FloatRangeStaysInsideInclusiveBounds) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-0.1f, 0.3f}, {-1e6f, 1e-6f}, {3.0f, -2.0f}, {0.7f, 0.7f}};
    for (const std::uint32_t seed : kSeeds) {
        Random random(seed);
        for (const Case& c : cases) {
            const float low = std::min(c.min, c.max);
            const float high = std::max(c.min, c.max);
            for (int i = 0; i < 2000; ++i) {
                const float value = random.Range(c.min, c.max);
                ASSERT_GE(value, low);
                ASSERT_LE(value, high);
            }
        }
    }
    Random random(3);
    EXPECT_EQ(random.Range(0.7f, 0.7f), 0.7f);
}

TEST(Random, FloatEndsAreReachedExactly) {
    EXPECT_EQ(Random::UnitFromBits(0U), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(UINT32_MAX), 1.0f);
    // Bounds where min + (max - min) * 1 rounds past max.
    const std::pair<float, float> bounds[] = {
        {-0.1f, 0.45f}, {0.3f, -0.35f}, {0.1f, 0.01f}, {-1e6f, 1e-6f}, {5.0f, -2.25f}};
    for (const auto& [min, max] : bounds) {
        EXPECT_EQ(Random::RangeFromUnit(min, max, 0.0f), min);
        EXPECT_EQ(Random::RangeFromUnit(min, max, 1.0f), max);
    }
}

TEST(Random, ValueIsInUnitIntervalAndSpreadsOut) {
    Random random(99);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(Random, InsideUnitCircleStaysInsideAndFillsTheArea) {
    Random random(5);
    int nearCentre = 0;
    int quadrants[4] = {0, 0, 0, 0};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 point = random.InsideUnitCircle();
        ASSERT_LE(point.Magnitude(), 1.0f + 1e-6f);
        nearCentre += point.Magnitude() < 0.5f ? 1 : 0;
        ++quadrants[(point.x >= 0 ? 1 : 0) + (point.y >= 0 ? 2 : 0)];
    }
    // Uniform over the area: a quarter of the points lie within half the radius (not half of them).
    EXPECT_NEAR(static_cast<double>(nearCentre) / kDraws, 0.25, 0.02);
    for (const int count : quadrants) {
        EXPECT_NEAR(static_cast<double>(count) / kDraws, 0.25, 0.02);
    }
}

TEST(Random, SameSeedRepeatsTheSequence) {
    Random a(1234);
    Random b(999);
    b.Seed(1234);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.Value(), b.Value());
    }
    Random c(1235);
    Random d(1234);
    bool differs = false;
    for (int i = 0; i < 10 && !differs; ++i) {
        differs = c.Range(0, 1 << 30) != d.Range(0, 1 << 30);
    }
    EXPECT_TRUE(differs);
}

// ---- Network ----

TEST(Network, DefaultsToNotReachableAndBothReachableValuesCount) {
    Network network;
    EXPECT_EQ(network.Reachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(network.IsReachable());
    network.SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(network.IsReachable());
    network.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(network.IsReachable());
    network.SetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(network.IsReachable());
}

// ---- DateTime ----

TEST(DateTime, RangeEndsAndUnixEpoch) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX), DateTime::MaxValue());
}

TEST(DateTime, PartsRoundTrip) {
    const DateTime t(2024, 2, 29, 23, 59, 58, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(58) +
                                 std::chrono::milliseconds(123));
}

TEST(DateTime, InvalidPartsAreRefused) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    const Case invalid[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                            {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},
                            {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                            {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}};
    for (const Case& c : invalid) {
        EXPECT_FALSE(DateTime::TryMake(c.year, c.month, c.day, c.hour, c.minute, c.second))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryMake(2000, 2, 29));
}

TEST(DateTime, DaysInMonthAndLeapYears) {
    struct Case {
        int year;
        int month;
        int days;
    };
    const Case cases[] = {{2023, 1, 31},  {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2100, 2, 28},  {2024, 4, 30}, {2024, 6, 30}, {2024, 9, 30}, {2024, 11, 30},
                          {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
}

TEST(DateTime, DayOfWeekOfKnownDates) {
    struct Case {
        DateTime date;
        DayOfWeek day;
    };
    const Case cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},         {DateTime(1970, 1, 1), DayOfWeek::Thursday},
        {DateTime(2000, 2, 29), DayOfWeek::Tuesday},    {DateTime(2024, 1, 1), DayOfWeek::Monday},
        {DateTime(2024, 3, 31, 23), DayOfWeek::Sunday}, {DateTime(9999, 12, 31), DayOfWeek::Friday}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.day) << c.date.ToIso8601();
    }
}

TEST(DateTime, AddingTimeCrossesDaysMonthsAndYears) {
    const DateTime newYearsEve(2023, 12, 31, 23, 30);
    EXPECT_EQ(newYearsEve.AddMinutes(45), DateTime(2024, 1, 1, 0, 15));
    EXPECT_EQ(newYearsEve.AddSeconds(1800.5), DateTime(2024, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(newYearsEve.AddHours(-24), DateTime(2023, 12, 30, 23, 30));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1), DateTime(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 1) + std::chrono::hours(36), DateTime(2024, 1, 2, 12));
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTheTime) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 31, 10, 5), 1, DateTime(2024, 2, 29, 10, 5)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 11, 15), 2, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 6, 1), 0, DateTime(2024, 6, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToIso8601() << " + " << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST(DateTime, ArithmeticStopsAtTheRangeEnds) {
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 2).AddDays(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::nan("")), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(9999, 6, 1).AddMonths(12), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 6, 1).AddMonths(-12), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(INT_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue() + std::chrono::hours(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
}

TEST(DateTime, DifferencesCountDaysAndWeeks) {
    const DateTime a(2024, 3, 10, 18);
    const DateTime b(2024, 3, 3, 6);
    EXPECT_DOUBLE_EQ(TotalDays(a - b), 7.5);
    EXPECT_DOUBLE_EQ(TotalHours(a - b), 180.0);
    EXPECT_DOUBLE_EQ(TotalMinutes(b - a), -10800.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(std::chrono::milliseconds(1500)), 1.5);
    // Whole calendar days between two moments, whatever their time of day.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::days>(a.Date() - b.Date()).count(), 7);
    const std::chrono::hh_mm_ss<TimeSpan> left(DateTime(2024, 1, 1, 12) - DateTime(2024, 1, 1, 9, 58, 30));
    EXPECT_EQ(left.hours().count(), 2);
    EXPECT_EQ(left.minutes().count(), 1);
    EXPECT_EQ(left.seconds().count(), 30);
}

TEST(DateTime, StartOfWeekAndMonth) {
    // 2024-03-06 is a Wednesday.
    const DateTime wednesday(2024, 3, 6, 15, 20);
    EXPECT_EQ(wednesday.StartOfWeek(), DateTime(2024, 3, 4));
    EXPECT_EQ(wednesday.StartOfWeek(DayOfWeek::Sunday), DateTime(2024, 3, 3));
    EXPECT_EQ(wednesday.StartOfWeek(DayOfWeek::Wednesday), DateTime(2024, 3, 6));
    EXPECT_EQ(wednesday.StartOfWeek(DayOfWeek::Thursday), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 2).StartOfWeek(DayOfWeek::Thursday), DateTime(2023, 12, 28));
    EXPECT_EQ(wednesday.StartOfMonth(), DateTime(2024, 3, 1));
}

TEST(DateTime, Iso8601RoundTripAndRejects) {
    const DateTime samples[] = {DateTime(2024, 3, 5, 12, 34, 56), DateTime(1, 1, 1),
                                DateTime(2024, 3, 5, 12, 34, 56).Add(TimeSpan(1234500)),
                                DateTime::MaxValue()};
    for (const DateTime& t : samples) {
        EXPECT_EQ(DateTime::ParseIso8601(t.ToIso8601()), t) << t.ToIso8601();
    }
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 34, 56).Add(TimeSpan(1234500)).ToIso8601(),
              "2024-03-05T12:34:56.12345Z");
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-05 01:02:03"), DateTime(2024, 3, 5, 1, 2, 3));
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-05T01:02:03.5"), DateTime(2024, 3, 5, 1, 2, 3, 500));
    for (const char* bad : {"", "2024", "2024-3-05", "2023-02-29", "2024-03-05T25:00:00", "2024-03-05T01:02",
                            "2024-03-05T01:02:03.", "2024-03-05T01:02:03.12345678", "2024-03-05Zjunk",
                            "2024-03-05T01:02:03+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
    }
}

TEST(DateTime, SystemClockConversion) {
    const DateTime t(2024, 3, 5, 12, 0, 0, 250);
    EXPECT_EQ(DateTime::FromSystemClock(t.ToSystemClock()), t);
    using std::chrono::sys_days;
    EXPECT_EQ(DateTime::FromSystemClock(sys_days{std::chrono::year{2024} / 3 / 5}), DateTime(2024, 3, 5));
    // Dates the system clock cannot hold come back at its limits, not wrapped around.
    EXPECT_LT(DateTime::MinValue().ToSystemClock(), DateTime(1970, 1, 1).ToSystemClock());
    EXPECT_GT(DateTime::MaxValue().ToSystemClock(), DateTime(2200, 1, 1).ToSystemClock());
}

// ---- UtcClock ----

TEST(UtcClock, RealModeFollowsTheSystemClock) {
    const UtcClock clock;
    EXPECT_EQ(clock.CurrentMode(), UtcClock::Mode::Real);
    const DateTime before = DateTime::FromSystemClock(std::chrono::system_clock::now());
    const DateTime now = clock.Now();
    const DateTime after = DateTime::FromSystemClock(std::chrono::system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(UtcClock, FixedModeHoldsAndAdvances) {
    UtcClock clock;
    clock.SetFixed(DateTime(2024, 1, 31, 23, 59, 59));
    EXPECT_EQ(clock.CurrentMode(), UtcClock::Mode::Fixed);
    EXPECT_EQ(clock.Now(), DateTime(2024, 1, 31, 23, 59, 59));
    EXPECT_EQ(clock.Now(), clock.Now());
    clock.Advance(1.0);
    EXPECT_EQ(clock.Now(), DateTime(2024, 2, 1));
    clock.Advance(std::chrono::days(28));
    EXPECT_EQ(clock.Now(), DateTime(2024, 2, 29));
    clock.Advance(-0.25);
    EXPECT_EQ(clock.Now(), DateTime(2024, 2, 28, 23, 59, 59, 750));
    EXPECT_EQ(DateTime::FromSystemClock(clock.NowTimePoint()), clock.Now());

    const UtcClock fixedAtStart(DateTime(2030, 6, 1));
    EXPECT_EQ(fixedAtStart.Now(), DateTime(2030, 6, 1));
}

TEST(UtcClock, RealModeAdvanceKeepsAnOffsetUntilSetReal) {
    UtcClock clock;
    clock.Advance(std::chrono::days(3));
    EXPECT_EQ(clock.CurrentMode(), UtcClock::Mode::Real);
    const DateTime before = DateTime::FromSystemClock(std::chrono::system_clock::now());
    const DateTime now = clock.Now();
    EXPECT_GE(now - before, std::chrono::days(3));
    EXPECT_LT(now - before, std::chrono::days(4));
    clock.Advance(-86400.0);
    EXPECT_EQ(clock.Offset(), std::chrono::days(2));
    clock.SetReal();
    EXPECT_EQ(clock.Offset(), TimeSpan(0));
    EXPECT_LT(clock.Now() - DateTime::FromSystemClock(std::chrono::system_clock::now()),
              std::chrono::days(1));
}

} // namespace
} // namespace engine
