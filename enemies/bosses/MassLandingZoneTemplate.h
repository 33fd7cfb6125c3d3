#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/Prefab.h"

namespace vexium {

// The template of the ring that marks where Mass lands, for the projectile pool's MassBoss kind: the
// picture on the ground and its timer (no collider: it hurts nobody).
class MassLandingZoneTemplate {
public:
    using Templates = GenericDictionary<EnemyProjectileType, engine::Prefab>;

    // World units: the landing ring's radius, that of Mass's shipped damage radius.
    static constexpr float LandingZoneRadius = 1.6f;

    MassLandingZoneTemplate() = delete;

    // Adds the ring's template to the pool's.
    static void AddTo(Templates& templates);
};

} // namespace vexium
