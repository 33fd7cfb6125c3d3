#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

// Ruination's tuning: how many lasers a volley drops and how often, how hard each strikes, where
// they look for enemies, and the laser's own timing: the moment of its strike and its end.
class RuinationFatalityConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/RuinationFatality";

    struct Values {
        int lasersAmount = 0;
        int laserDamage = 150;
        float activationCooldown = 15.0f;
        float minDelay = 0.1f;
        float maxDelay = 0.3f;
        float fromPlayerRadius = 0.0f;
        // Seconds from a laser's start to its strike, and to its end.
        float laserStrikeTime = 0.35f;
        float laserLength = 0.7f;
    };

    RuinationFatalityConfigSo() = default;
    explicit RuinationFatalityConfigSo(const Values& values) : values_(values) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static RuinationFatalityConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value; a laser strikes before it ends.
    static RuinationFatalityConfigSo FromJson(const nlohmann::json& json);

    // Lasers per volley.
    int LasersAmount() const { return values_.lasersAmount; }
    // Damage of one strike to each enemy it reaches.
    int LaserDamage() const { return values_.laserDamage; }
    // Seconds of game time between two volleys.
    float ActivationCooldown() const { return values_.activationCooldown; }
    // Enemies within this distance of the hero are struck first.
    float FromPlayerRadius() const { return values_.fromPlayerRadius; }
    float LaserStrikeTime() const { return values_.laserStrikeTime; }
    float LaserLength() const { return values_.laserLength; }
    // A uniform draw between the two delays, both included.
    float GetRandomDelay(engine::Random& random) const;

private:
    Values values_;
};

} // namespace vexium
