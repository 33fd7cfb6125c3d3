#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vexium {

// Facing of top-down sprites, which are drawn facing up.
class QuaternionExtension {
public:
    QuaternionExtension() = delete;

    // The rotation about the screen normal that turns "up" towards `direction`: (0, 1) gives no
    // rotation, (1, 0) gives -90 degrees.
    static engine::Quaternion LookTowardsDirection2D(engine::Vector2 direction);
};

} // namespace vexium
