// The menu timers' texts: hours of the day the span ends in, two digits each, and nothing negative
// for a span already past.

#include "core/utilities/CountdownText.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using vexium::CountdownText;
using vexium::HoursAndMinutesText;

namespace {

engine::TimeSpan Span(std::chrono::seconds seconds) {
    return std::chrono::duration_cast<engine::TimeSpan>(seconds);
}

TEST(CountdownText, ShowsTheHoursOfTheDayTheSpanEndsIn) {
    const struct {
        std::chrono::seconds span;
        const char* countdown;
        const char* hoursAndMinutes;
    } cases[] = {
        {12h + 5min + 3s, "12:05:03", "12h 05m"},
        {23h + 5min + 59s, "23:05:59", "23h 05m"},
        // Whole days drop out of the countdown; the refresh text counts every hour.
        {26h + 1s, "02:00:01", "26h 00m"},
        {0s, "00:00:00", "0h 00m"},
        {-90s, "00:00:00", "0h 00m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownText(Span(c.span)), c.countdown) << c.span.count();
        EXPECT_EQ(HoursAndMinutesText(Span(c.span)), c.hoursAndMinutes) << c.span.count();
    }
}

} // namespace
