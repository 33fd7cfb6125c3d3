#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The collection-distance class of a collectable pickup; key of the collector's distance table.
enum class DroppableType {
    Xp = 0,
    Shard = 1,
    Vexium = 2,
    // Coins, health and magnets.
    PickUp = 3,
};

template <> struct EnumNames<DroppableType> {
    static constexpr EnumNameEntry<DroppableType> entries[] = {
        {DroppableType::Xp, "Xp"},
        {DroppableType::Shard, "Shard"},
        {DroppableType::Vexium, "Vexium"},
        {DroppableType::PickUp, "PickUp"},
    };
};

} // namespace vexium
