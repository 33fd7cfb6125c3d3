#pragma once

namespace vexium {

// A resource the player is short of, and so the store section that sells it.
enum class RequiredResource : int {
    Coins = 0,
    Gems = 1,
    Shards = 2,
    Vexiums = 3,
};

} // namespace vexium
