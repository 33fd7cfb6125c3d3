#pragma once

#include <cstdint>
#include <string_view>

namespace vexium {

// The lifetime play time across launches, kept in the data folder as "AnalyticsTimerDataClass.dat".
struct AnalyticsTimerDataClass {
    static constexpr std::string_view kTypeName = "AnalyticsTimerDataClass";
    static constexpr std::string_view kFileName = "AnalyticsTimerDataClass.dat";

    // Lifetime play in seconds, as of the end of the last session.
    double totalTimeStorage = 0.0;
    // The last whole minute of lifetime play reported (0 to 59).
    int lastReportedMinutes = 0;
    int sessionsNum = 0;
    // When the last session ended: UTC, in ticks of 100 ns since 0001-01-01 (0 before the first).
    std::int64_t lastSessionTimeStorage = 0;

    template <class Archive> void Serialize(Archive& ar) {
        ar(totalTimeStorage, lastReportedMinutes, sessionsNum, lastSessionTimeStorage);
    }
};

} // namespace vexium
