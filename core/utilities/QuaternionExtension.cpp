#include "core/utilities/QuaternionExtension.h"

#include <cmath>

namespace vexium {

engine::Quaternion QuaternionExtension::LookTowardsDirection2D(engine::Vector2 direction) {
    constexpr float kRadiansToDegrees = 57.29578f;
    return engine::Quaternion::Euler(0.0f, 0.0f,
                                     std::atan2(direction.y, direction.x) * kRadiansToDegrees - 90.0f);
}

} // namespace vexium
