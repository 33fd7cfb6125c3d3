#pragma once

namespace vexium {

// How a switch between two screens runs: the old one hidden before the new one shows, or both at
// once.
enum class ScreensTransitionType : int {
    InSeries = 0,
    Parallel = 1,
};

} // namespace vexium
