#pragma once

#include "engine/platform/DateTime.h"

#include <string>

namespace vexium {

// The countdown texts of the menu's timers. Whole days are not shown: the hours are those of the
// day the span ends in (0 to 23). A span already past shows as zero rather than as negative parts.
//
//     CountdownText(12h 5m 3s)         -> "12:05:03"
//     HoursAndMinutesText(23h 5m 59s)  -> "23h 05m"   (the hours here are the span's whole total)
//     PaddedHoursAndMinutesText(5h 7m) -> "05h 07m"   (the whole total of hours, two digits at least)
//     DaysHoursAndMinutesText(6d 5h 7m) -> "06d 05h 07m"
std::string CountdownText(engine::TimeSpan span);
std::string HoursAndMinutesText(engine::TimeSpan span);
std::string PaddedHoursAndMinutesText(engine::TimeSpan span);
std::string DaysHoursAndMinutesText(engine::TimeSpan span);

} // namespace vexium
