#pragma once

namespace vexium {

// The colour of an enemy's death poof; key of the death-animation pools.
enum class EnemyDeathType {
    Blue = 0,
    Green = 1,
    Purple = 2,
    Red = 3,
    None = 4,
    Gold = 5,
};

} // namespace vexium
