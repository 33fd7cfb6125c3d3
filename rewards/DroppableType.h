#pragma once

namespace vexium {

// The collection-distance class of a collectable pickup; key of the collector's distance table.
enum class DroppableType {
    Xp = 0,
    Shard = 1,
    Vexium = 2,
    // Coins, health and magnets.
    PickUp = 3,
};

} // namespace vexium
