#pragma once

#include "enemies/EnemyKindParts.h"
#include "enemies/bosses/HimeraProjectileSO.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/math/Vector.h"

#include "engine/persist/JsonValue.h"
#include <memory>
#include <vector>

namespace vexium {

// A Himera's own values: its shots' pool and tuning, and where the shots leave, relative to the
// boss's centre.
struct HimeraBossTemplate {
    EnemyProjectileType projectileType = EnemyProjectileType::Himera;
    std::shared_ptr<const HimeraProjectileSO> stats = std::make_shared<const HimeraProjectileSO>();
    std::vector<engine::Vector2> attackPositions;
};

// Builds a Himera's parts on its enemy template: it stands fixed (a kinematic body), with its
//   AttackPosition  one child per attack position
// and the shooting, which its death sequence stops.
class HimeraTemplateParts {
public:
    HimeraTemplateParts() = delete;

    // The kind's "himera" section: {"projectile": "Himera", "attackPositions": [{"x": -1, "y": 1}, ...]}.
    // Throws std::exception for an unsound section; the tuning comes from the boss projectiles.
    static HimeraBossTemplate FromJson(const engine::JsonValue& json);
    static void Add(const HimeraBossTemplate& himera, const EnemyKindParts::CommonParts& parts);
};

} // namespace vexium
