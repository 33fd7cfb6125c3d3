/*
 * Reads the burn's tuning from its data file, checks the ranges, and splits a burn's total damage
 * into whole-number ticks. Loading and splitting share FireTicks, so a duration accepted from the
 * file has at least one tick when the damage is divided.
 */
#include "powers/firedamage/FireDamageConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <cmath>
#include <stdexcept>

namespace vexium {

namespace {

constexpr float kMaxFireDuration = 60.0f;
constexpr float kMaxFireWeaponModifier = 100.0f;

// A burn of 3 s has 3 / 0.2 = 15 ticks. Rounding to the nearest, unlike a plain cast, does not
// lose a tick when the float quotient falls just below a whole number.
int FireTicks(float duration) {
    return static_cast<int>(std::nearbyint(duration / FireDamageConfigSo::kTickSeconds));
}

} // namespace

FireDamageConfigSo FireDamageConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<FireDamageConfigSo>(assets, kAssetPath, {"FireDamage augment", "hits never burn"})
        .value_or(FireDamageConfigSo{});
}

FireDamageConfigSo FireDamageConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const float duration = root["duration"].FloatIn(0.0f, kMaxFireDuration);
    // Half a tick or less rounds to no tick at all, and the burn's damage would be split by zero.
    if (FireTicks(duration) < 1) {
        throw std::runtime_error("duration must be longer than half a tick of 0.2 s");
    }
    std::vector<FireDamageAugmentUnit> units;
    for (const engine::JsonValue& entry : root["fireDamageAugmentUnits"].Elements()) {
        units.push_back({entry["weaponDamageModifier"].FloatIn(0.0f, kMaxFireWeaponModifier),
                         entry["fireDamageChance"].FloatIn(0.0f, 1.0f)});
    }
    return FireDamageConfigSo(duration, std::move(units));
}

int FireDamageConfigSo::TickDamage(float duration, float damageAmount) {
    const int ticks = FireTicks(duration);
    if (ticks < 1) {
        return 0;
    }
    // Rounding can move the total a little: 20 over 15 ticks is 1.33, so each tick deals 1 and the
    // burn 15; 40 over 15 is 2.67, so each deals 3 and the burn 45.
    return static_cast<int>(std::nearbyint(damageAmount / static_cast<float>(ticks)));
}

} // namespace vexium
