/*
 * Splits a second count by integer division and remainder, so 3725 seconds come out as 02:05.
 */
#include "hud/ClockText.h"

#include <algorithm>
#include <cstdio>

namespace vexium {

std::string ClockText(int totalSeconds) {
    const int seconds = std::max(totalSeconds, 0);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

} // namespace vexium
