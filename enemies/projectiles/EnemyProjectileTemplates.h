#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/projectiles/DefinedProjectileKind.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/Prefab.h"

#include <memory>

namespace vexium {

// The scene-object templates of the ordinary shooters' projectiles, one per pool kind:
//   <kind>   tag "<Shooter>Projectile" (what the hero's damage intake looks for), a dynamic body
//            without gravity, a trigger circle, the picture, the trail (Arty and Craig shells) and
//            the projectile component with its tuning.
//   defined  a kind a shooter's file defines: tag "EnemyProjectile", the same body and circle, its
//            file's picture, no trail.
class EnemyProjectileTemplates {
public:
    using Templates = GenericDictionary<EnemyProjectileType, engine::Prefab>;

    EnemyProjectileTemplates() = delete;

    // Arty, ArtyElite, Craig, CraigElite, Policeman and Jellybean.
    static Templates Make(const EnemyProjectileAssets& assets);
    // The template of a kind a shooter's file defines, named by the kind.
    static engine::Prefab Defined(std::shared_ptr<const DefinedProjectileKind> kind);

    static constexpr const char* kDefinedProjectileTag = "EnemyProjectile";
};

} // namespace vexium
