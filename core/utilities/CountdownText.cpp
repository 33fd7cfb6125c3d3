#include "core/utilities/CountdownText.h"

#include <chrono>
#include <cstdio>

namespace vexium {

namespace {

long long WholeSeconds(engine::TimeSpan span) {
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return seconds > 0 ? seconds : 0;
}

} // namespace

std::string CountdownText(engine::TimeSpan span) {
    const long long seconds = WholeSeconds(span);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02lld:%02lld:%02lld", (seconds / 3600) % 24, (seconds / 60) % 60,
                  seconds % 60);
    return shown;
}

std::string HoursAndMinutesText(engine::TimeSpan span) {
    const long long seconds = WholeSeconds(span);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%lldh %02lldm", seconds / 3600, (seconds / 60) % 60);
    return shown;
}

std::string PaddedHoursAndMinutesText(engine::TimeSpan span) {
    const long long seconds = WholeSeconds(span);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%02lldh %02lldm", seconds / 3600, (seconds / 60) % 60);
    return shown;
}

std::string DaysHoursAndMinutesText(engine::TimeSpan span) {
    const long long seconds = WholeSeconds(span);
    char shown[48];
    std::snprintf(shown, sizeof shown, "%02lldd %02lldh %02lldm", seconds / 86400, (seconds / 3600) % 24,
                  (seconds / 60) % 60);
    return shown;
}

} // namespace vexium
