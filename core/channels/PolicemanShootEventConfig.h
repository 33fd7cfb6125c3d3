#pragma once

#include "engine/math/Vector.h"

namespace vexium {

// One shot of the elite policeman.
struct PolicemanShootEventConfig {
    // Where the enemy projectile is placed.
    engine::Vector3 StartPoint;
    // Flight direction; listeners use its x and y.
    engine::Vector3 Direction;
};

} // namespace vexium
