#pragma once

namespace vexium {

// How a tween player meets a new play. Stored on each player; no play reads it.
enum class TweenStartConfiguration : int {
    Recreate = 0,
    RecreateOnceAndRewind = 1,
    Rewind = 2,
    DoNothing = 3,
};

} // namespace vexium
