#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace vexium {

// One shot of a projectile kind a shooter's file defines: the shot carries the kind's name, which
// keys its pool, and the template the pool makes its projectiles from the first time it is fired.
struct DefinedShootEventConfig {
    engine::Vector3 StartPoint;
    // Flight direction; listeners use its x and y.
    engine::Vector3 Direction;
    engine::Quaternion Rotation;
    std::string Kind;
    std::shared_ptr<const engine::Prefab> Projectile;
};

} // namespace vexium
