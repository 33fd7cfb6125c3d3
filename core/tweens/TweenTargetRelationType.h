#pragma once

namespace vexium {

// Where a tween player's configured target sits: the value it plays to (To) or the value it plays
// from (From).
enum class TweenTargetRelationType : int {
    To = 0,
    From = 1,
};

} // namespace vexium
