/*
 * Reads the shield tuning from JSON and checks each number against a range, falling back to a
 * default object when loading yields nothing. The level units keep the order they have in the
 * file.
 */
#include "powers/shield/ShieldAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game: ten minutes between shields, ten times the hero's health.
constexpr float kMaxShieldInterval = 600.0f;
constexpr float kMaxShieldHpShare = 10.0f;

} // namespace

ShieldAugmentConfigSo ShieldAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<ShieldAugmentConfigSo>(assets, kAssetPath, {"Shield augment", "it grants no shield"})
        .value_or(ShieldAugmentConfigSo{});
}

ShieldAugmentConfigSo ShieldAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    // Zero is allowed, and it makes ShieldAugmentControl grant a shield on every frame.
    const float restoreInterval = root["restoreInterval"].FloatIn(0.0f, kMaxShieldInterval);
    const float defaultHpPercent = root["defaultHpPercent"].FloatIn(0.0f, kMaxShieldHpShare);
    std::vector<ShieldConfigUnit> units;
    for (const engine::JsonValue& entry : root["shieldConfigUnits"].Elements()) {
        // The upper bound of 1 keeps the factor (1 - multiplier) in
        // ShieldAugmentControl::UpdateAugment from going negative, which would give a negative
        // interval.
        units.push_back({entry["restoreDelayMultiplier"].FloatIn(0.0f, 1.0f),
                         entry["hpPercent"].FloatIn(0.0f, kMaxShieldHpShare)});
    }
    return ShieldAugmentConfigSo(restoreInterval, defaultHpPercent, std::move(units));
}

} // namespace vexium
