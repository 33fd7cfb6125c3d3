#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vexium {

// One shot of the Himera.
struct HimeraShootEventConfig {
    // Where the enemy projectile is placed.
    engine::Vector3 StartPoint;
    // Flight direction; listeners use its x and y.
    engine::Vector3 Direction;
    engine::Quaternion Rotation;
};

} // namespace vexium
