#pragma once

#include "enemies/projectiles/EnemyProjectileConfigs.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// The elite policeman's shot, which carries its tuning on itself.
struct PolicemanProjectileStats {
    int damage = 0;
    float speed = 0.0f;
    // Seconds per full turn.
    float spinDuration = 1.0f;
};

// The tuning of the ordinary shooters' projectiles, from one data file ("Enemies/Projectiles").
// The jellybean's stats are also its shooter's: they hold the time between its shots.
struct EnemyProjectileAssets {
    static constexpr std::string_view kAssetPath = "Enemies/Projectiles";

    std::shared_ptr<const ArtyProjectileSO> arty = std::make_shared<const ArtyProjectileSO>();
    std::shared_ptr<const ArtyProjectileSO> artyElite = std::make_shared<const ArtyProjectileSO>();
    std::shared_ptr<const CraigProjectileSO> craig = std::make_shared<const CraigProjectileSO>();
    std::shared_ptr<const CraigProjectileSO> craigElite = std::make_shared<const CraigProjectileSO>();
    std::shared_ptr<const JellybeanStatsSO> jellybean = std::make_shared<const JellybeanStatsSO>();
    PolicemanProjectileStats policeman;

    // Throws with the field and the reason on a missing or unsound field.
    static EnemyProjectileAssets FromJson(const nlohmann::json& json);
    // A missing or unsound file is logged and gives nothing.
    static std::optional<EnemyProjectileAssets> Load(const engine::Resources& assets);
};

} // namespace vexium
