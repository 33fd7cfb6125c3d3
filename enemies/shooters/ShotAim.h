#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace vexium {

struct RunContext;

// A shot aimed from a shooter at where the hero stands at that moment: the start, the unit
// direction (zero when the hero stands on the shooter) and the turn that makes an upward picture
// face it.
struct ShotAim {
    engine::Vector3 position;
    engine::Vector3 direction;
    engine::Quaternion rotation = engine::Quaternion::Identity();

    static ShotAim At(engine::Vector3 from, engine::Vector3 target);
    // The run's hero, when there is one.
    static const engine::Transform* HeroTransform(const RunContext* run);
    // Where the run's hero stands; false, leaving `position` as it was, without one.
    static bool HeroPosition(const RunContext* run, engine::Vector3& position);
};

} // namespace vexium
