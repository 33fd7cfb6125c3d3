#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/Prefab.h"

namespace vexium {

// The scene-object templates of the ordinary shooters' projectiles, one per pool kind:
//   <kind>   tag "<Shooter>Projectile" (what the hero's damage intake looks for), a dynamic body
//            without gravity, a trigger circle, the picture, the trail (Arty and Craig shells) and
//            the projectile component with its tuning.
class EnemyProjectileTemplates {
public:
    using Templates = GenericDictionary<EnemyProjectileType, engine::Prefab>;

    EnemyProjectileTemplates() = delete;

    // Arty, ArtyElite, Craig, CraigElite, Policeman and Jellybean.
    static Templates Make(const EnemyProjectileAssets& assets);
};

} // namespace vexium
