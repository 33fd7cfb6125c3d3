#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

// Supremacy's tuning: how often the lightning strikes, how hard it hits and slows, and how its
// strikes are spread out in time.
class SupremacyFatalityConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/SupremacyFatality";

    struct Values {
        float slowMovementModifier = 0.6f;
        float weaponDamagePercent = 0.2f;
        float slowMotionLength = 4.0f;
        float attackInterval = 3.0f;
        float minSpawnDelay = 0.05f;
        float maxSpawnDelay = 0.1f;
        float supremacyLightningScale = 2.0f;
        float supremacyAnimationTime = 0.25f;
    };

    SupremacyFatalityConfigSo() = default;
    explicit SupremacyFatalityConfigSo(const Values& values) : values_(values) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static SupremacyFatalityConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static SupremacyFatalityConfigSo FromJson(const nlohmann::json& json);

    // How much a strike lowers the enemy's speed modifier.
    float SlowMovementModifier() const { return values_.slowMovementModifier; }
    // Share of the weapon's damage a strike deals.
    float WeaponDamagePercent() const { return values_.weaponDamagePercent; }
    // Seconds a strike's slow lasts.
    float SlowMotionLength() const { return values_.slowMotionLength; }
    // Seconds of game time between two attacks.
    float AttackInterval() const { return values_.attackInterval; }
    float SupremacyLightningScale() const { return values_.supremacyLightningScale; }
    // Seconds of real time from a strike's bolt to its effect.
    float SupremacyAnimationTime() const { return values_.supremacyAnimationTime; }
    float MinSpawnDelay() const { return values_.minSpawnDelay; }
    float MaxSpawnDelay() const { return values_.maxSpawnDelay; }
    // A uniform draw between the two delays, both included.
    float GetRandomSpawnDelay(engine::Random& random) const;

private:
    Values values_;
};

} // namespace vexium
