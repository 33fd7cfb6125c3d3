#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/Prefab.h"

namespace vexium {

// The scene-object templates of the bosses' projectiles, one per pool kind:
//   bouncing shots  tag "HimeraProjectile", a dynamic body without gravity, a trigger circle, the
//                   picture and its animator, and the shot with its tuning
//   boulders        tag "VasiliyProjectile", a kinematic body (the arc moves it), a trigger circle
//                   and the picture
//   BoulderLandingZone and the impact marks: a picture on the ground and their timers
class BossProjectileTemplates {
public:
    using Templates = GenericDictionary<EnemyProjectileType, engine::Prefab>;

    BossProjectileTemplates() = delete;

    // Adds the templates of every kind the tuning names, with the warning zone and both impact marks.
    static void AddTo(Templates& templates, const BossProjectileAssets& assets);
};

} // namespace vexium
