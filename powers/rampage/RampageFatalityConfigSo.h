#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// Rampage's tuning: how long a rampage lasts, how often and how hard the enemies touching the hero
// explode, and how much the hero grows meanwhile.
class RampageFatalityConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/RampageFatality";

    struct Values {
        int explosionDamage = 150;
        float rampageTime = 5.0f;
        float fromPlayerExplosionRange = 1.0f;
        // A factor of 0 would shrink the hero to nothing; without its data file the hero keeps its size.
        float playerRampageSizeModifier = 1.0f;
        float enemyExplosionRange = 1.0f;
        float explosionCheckTick = 0.15f;
    };

    RampageFatalityConfigSo() = default;
    explicit RampageFatalityConfigSo(const Values& values) : values_(values) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static RampageFatalityConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static RampageFatalityConfigSo FromJson(const nlohmann::json& json);

    // Damage of one explosion to each enemy it reaches.
    int ExplosionDamage() const { return values_.explosionDamage; }
    // Seconds of one rampage, counted in ticks.
    float RampageTime() const { return values_.rampageTime; }
    // Enemies within this distance of the hero explode at every tick.
    float FromPlayerExplosionRange() const { return values_.fromPlayerExplosionRange; }
    // Factor on the hero model's scale during a rampage.
    float PlayerRampageSizeModifier() const { return values_.playerRampageSizeModifier; }
    // Radius of one explosion.
    float EnemyExplosionRange() const { return values_.enemyExplosionRange; }
    // Seconds of game time between two ticks.
    float ExplosionCheckTick() const { return values_.explosionCheckTick; }

private:
    Values values_;
};

} // namespace vexium
