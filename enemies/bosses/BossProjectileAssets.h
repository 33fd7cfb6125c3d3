#pragma once

#include "enemies/bosses/HimeraProjectileSO.h"
#include "enemies/bosses/VasiliyGeneralSO.h"
#include "enemies/shared/EnemyProjectileType.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// One kind of bouncing shot: its tuning, shared with the boss that fires it, and whether it plays
// its splash when a touch ends its flight.
struct BouncingProjectileTuning {
    std::shared_ptr<const HimeraProjectileSO> stats = std::make_shared<const HimeraProjectileSO>();
    bool isSplashing = false;
};

// The tuning of the bosses' projectiles, from one data file ("Enemies/BossProjectiles"):
//   {"bouncing": {"Himera": {"damage": 20, "speed": 6, "bounceAmount": 2, "attackCooldown": 1.5,
//                            "isSplashing": true}, ...},
//    "boulders": {"Vasiliy": {"projectileDamage": 25, "projectileFlyingTime": 1.2, ...}, ...}}
// keyed by the projectile kind whose pool the shots come from. The boulders' warning zones, one pool
// for every thrower, live as long as the "Vasiliy" boulders fly.
struct BossProjectileAssets {
    static constexpr std::string_view kAssetPath = "Enemies/BossProjectiles";
    static constexpr EnemyProjectileType kLandingZoneTuning = EnemyProjectileType::Vasiliy;

    std::map<EnemyProjectileType, BouncingProjectileTuning> bouncing;
    std::map<EnemyProjectileType, std::shared_ptr<const VasiliyGeneralSO>> boulders;

    const BouncingProjectileTuning* FindBouncing(EnemyProjectileType type) const;
    std::shared_ptr<const VasiliyGeneralSO> FindBoulders(EnemyProjectileType type) const;

    // Throws with the field and the reason on a missing or unsound field.
    static BossProjectileAssets FromJson(const nlohmann::json& json);
    // A missing or unsound file is logged and gives nothing.
    static std::optional<BossProjectileAssets> Load(const engine::Resources& assets);
};

} // namespace vexium
