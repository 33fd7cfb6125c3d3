#pragma once

#include "enemies/EnemyKindParts.h"
#include "enemies/bosses/HimeraProjectileSO.h"
#include "enemies/bosses/TentaticlusBossController.h"
#include "enemies/bosses/TentaticlusGeneralSO.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

#include "engine/persist/JsonValue.h"
#include <memory>
#include <vector>

namespace vexium {

// Tentaticlus's own values: where it and its limbs stand round the location's centre, its shots'
// spread and tuning, its limbs' tuning and shapes.
struct TentaticlusBossTemplate {
    float projectileSpread = 0.0f;
    TentaticlusBossController::SpawnPoints bossPoint;
    std::vector<TentaticlusBossController::SpawnPoints> tentaclePoints;
    TentaticlusBossController::SpawnPoints tailPoint;
    std::shared_ptr<const TentaticlusGeneralSO> limbs = std::make_shared<const TentaticlusGeneralSO>();
    std::shared_ptr<const HimeraProjectileSO> projectileStats = std::make_shared<const HimeraProjectileSO>();
    // World units: the box round a tentacle the hero walks into, the box it slams, its hit box's
    // radius and the tail's.
    engine::Vector2 tentacleRange{3.0f, 3.0f};
    engine::Vector2 tentacleDamageZone{2.0f, 2.0f};
    float tentacleHitBoxRadius = 0.6f;
    float tailRadius = 0.8f;
};

// Builds Tentaticlus's parts on its enemy template: it stands fixed (a kinematic body), with its
//   ProjectileSpawn  where its shots leave
//   Limbs            the parent of the limbs its pools make from the two templates below
// and the templates of its limbs, whose hit boxes carry the boss's flags and pass their hits on:
//   Tentacle     the hole it rises from, its animator and controller
//     RangeZone  trigger box on "LocationArea": the hero walking in raises it
//     HitBox     tag "Enemy" on "Enemy": the raised tentacle, shown and shootable while it is up
//     DamageZone trigger box on "LocationArea": what a slam hits
//       Highlight shown while it strikes
//   TentacleTail tag "Enemy" on "Enemy": its trigger circle, its hit box and its controller
class TentaticlusTemplateParts {
public:
    TentaticlusTemplateParts() = delete;

    // The kind's "tentaticlus" section (see the kind's data file). Throws std::exception for an
    // unsound section; the shots' tuning comes from the boss projectiles.
    static TentaticlusBossTemplate FromJson(const engine::JsonValue& json);
    static void Add(const EnemyTemplate& enemyTemplate, const TentaticlusBossTemplate& tentaticlus,
                    const EnemyKindParts::CommonParts& parts);

    static engine::Prefab TentacleTemplate(const EnemyTemplate& enemyTemplate,
                                           const TentaticlusBossTemplate& tentaticlus);
    static engine::Prefab TailTemplate(const EnemyTemplate& enemyTemplate,
                                       const TentaticlusBossTemplate& tentaticlus);
};

} // namespace vexium
