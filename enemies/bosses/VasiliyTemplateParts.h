#pragma once

#include "enemies/EnemyKindParts.h"
#include "enemies/bosses/VasiliyGeneralSO.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/math/Vector.h"

#include "engine/persist/JsonValue.h"
#include <memory>

namespace vexium {

// A Vasiliy's own values: the pools of its boulders and impact marks, its tuning (its boulders'),
// and where its catapult stands, relative to the boss's centre.
struct VasiliyBossTemplate {
    EnemyProjectileType projectileType = EnemyProjectileType::Vasiliy;
    EnemyProjectileType landingType = EnemyProjectileType::BoulderLanding;
    std::shared_ptr<const VasiliyGeneralSO> stats = std::make_shared<const VasiliyGeneralSO>();
    engine::Vector2 catapultPoint;
};

// Builds a Vasiliy's parts on its enemy template: it stands fixed (a kinematic body) and draws as
// one group, with its
//   Catapult  where every boulder starts
// and the two phases of throws, which its death sequence stops. Its solid circle, which holds the
// crowd off, is let go in the second phase.
class VasiliyTemplateParts {
public:
    VasiliyTemplateParts() = delete;

    // The kind's "vasiliy" section: {"projectile": "Vasiliy", "landing": "BoulderLanding",
    // "catapultPoint": {"x": 0.5, "y": 1}}. Throws std::exception for an unsound section; the tuning
    // comes from the boss projectiles.
    static VasiliyBossTemplate FromJson(const engine::JsonValue& json);
    static void Add(const VasiliyBossTemplate& vasiliy, const EnemyKindParts::CommonParts& parts);
};

} // namespace vexium
