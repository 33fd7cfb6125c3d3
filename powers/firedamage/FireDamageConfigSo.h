#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of FireDamage.
struct FireDamageAugmentUnit {
    // The whole burn's damage as a share of the weapon's.
    float weaponDamageModifier = 0.0f;
    float fireDamageChance = 0.0f;
};

// FireDamage's tuning: how long a burn lasts, and the level units.
class FireDamageConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/FireDamageAugment";
    // A burn deals its damage in ticks of this many seconds.
    static constexpr float kTickSeconds = 0.2f;

    FireDamageConfigSo() = default;
    FireDamageConfigSo(float duration, std::vector<FireDamageAugmentUnit> units)
        : duration_(duration), fireDamageAugmentUnits_(std::move(units)) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static FireDamageConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value, and for a burn too short for one
    // tick.
    static FireDamageConfigSo FromJson(const nlohmann::json& json);

    // The damage of each tick of a burn of `duration` seconds dealing `damageAmount` in all; both
    // the tick count and the damage go to the nearest integer, a half to the even one.
    static int TickDamage(float duration, float damageAmount);

    // Seconds of burning.
    float Duration() const { return duration_; }
    std::size_t Count() const { return fireDamageAugmentUnits_.size(); }
    const std::vector<FireDamageAugmentUnit>& Units() const { return fireDamageAugmentUnits_; }

private:
    float duration_ = 3.0f;
    std::vector<FireDamageAugmentUnit> fireDamageAugmentUnits_;
};

} // namespace vexium
