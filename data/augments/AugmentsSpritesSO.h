#pragma once

#include "data/augments/AugmentType.h"

#include <string>
#include <vector>

namespace vexium {

struct AugmentSprite {
    AugmentType type{};
    // Sprite asset id.
    std::string image;
};

// The icon of each augment; the first row of a type counts.
struct AugmentsSpritesSO {
    std::vector<AugmentSprite> augmentsSprites;
};

} // namespace vexium
