#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vexium {

// One shot of an Arty shooter.
struct ArtyShootEventConfig {
    // Where the enemy projectile is placed.
    engine::Vector3 StartPoint;
    // Flight direction; listeners use its x and y.
    engine::Vector3 Direction;
    engine::Quaternion Rotation;
    // The elite variant fired: the listener takes the elite projectile kind.
    bool IsElite = false;
};

} // namespace vexium
