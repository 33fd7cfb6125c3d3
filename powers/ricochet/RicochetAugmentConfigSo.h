#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of Ricochet.
struct RicochetAugmentUnit {
    // Bounces allowed after the first.
    int targetsAmount = 1;
    // Share of the bullet's first damage that a bounce carries.
    float damageModifier = 0.1f;
};

// Ricochet's tuning: how bounces lose damage, where they look for the next enemy, and the level units.
class RicochetAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/RicochetAugment";

    RicochetAugmentConfigSo() = default;
    RicochetAugmentConfigSo(float damageReduceCoefficient, float ricochetEulerAngle, float ricochetRadius,
                            std::vector<RicochetAugmentUnit> units)
        : damageReduceCoefficient_(damageReduceCoefficient), ricochetEulerAngle_(ricochetEulerAngle),
          ricochetRadius_(ricochetRadius), ricochetAugmentUnits_(std::move(units)) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static RicochetAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static RicochetAugmentConfigSo FromJson(const nlohmann::json& json);

    // Damage lost per bounce after the second.
    float DamageReduceCoefficient() const { return damageReduceCoefficient_; }
    // Widest angle, in degrees, between the flight and the direction to a next target.
    float RicochetEulerAngle() const { return ricochetEulerAngle_; }
    // Search radius round the struck enemy, in world units.
    float RicochetRadius() const { return ricochetRadius_; }
    std::size_t Count() const { return ricochetAugmentUnits_.size(); }
    const RicochetAugmentUnit& operator[](std::size_t index) const { return ricochetAugmentUnits_.at(index); }
    const std::vector<RicochetAugmentUnit>& Units() const { return ricochetAugmentUnits_; }

private:
    float damageReduceCoefficient_ = 0.1f;
    float ricochetEulerAngle_ = 50.0f;
    float ricochetRadius_ = 4.0f;
    std::vector<RicochetAugmentUnit> ricochetAugmentUnits_;
};

} // namespace vexium
