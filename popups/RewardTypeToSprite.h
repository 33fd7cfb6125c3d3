#pragma once

#include "core/types/RewardTypes.h"

#include <string>

namespace vexium {

// One kind's icon set: its picture and, for the framed kinds, the frame behind it and its glow
// (sprite ids of the looks table).
struct RewardTypeToSprite {
    std::string sprite;
    std::string holder;
    std::string glow;
    RewardTypes type = RewardTypes::Coins;
};

} // namespace vexium
