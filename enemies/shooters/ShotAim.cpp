/*
 * Turns a shooter's and a target's positions into a shot, and finds the run's hero for shooters to
 * aim at.
 */
#include "enemies/shooters/ShotAim.h"

#include "core/utilities/QuaternionExtension.h"
#include "engine/core/Transform.h"
#include "flow/run/RunContext.h"
#include "hero/HeroController.h"

namespace vexium {

ShotAim ShotAim::At(engine::Vector3 from, engine::Vector3 target) {
    ShotAim aim;
    aim.position = from;
    // From (0, 0, 0) to (3, 4, 0) this gives (0.6, 0.8, 0). A difference in z takes part in the
    // length, though the turn below uses only x and y.
    aim.direction = (target - from).Normalized();
    aim.rotation = QuaternionExtension::LookTowardsDirection2D(aim.direction.XY());
    return aim;
}

const engine::Transform* ShotAim::HeroTransform(const RunContext* run) {
    // A null run counts the same as a run without a hero.
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    return hero != nullptr ? &hero->GetTransform() : nullptr;
}

bool ShotAim::HeroPosition(const RunContext* run, engine::Vector3& position) {
    const engine::Transform* const hero = HeroTransform(run);
    if (hero != nullptr) {
        position = hero->Position();
    }
    return hero != nullptr;
}

} // namespace vexium
