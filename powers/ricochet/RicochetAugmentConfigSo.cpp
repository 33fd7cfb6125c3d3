#include "powers/ricochet/RicochetAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any bounce of the game: a hundred bounces, a damage a hundred times the shot's, a radius
// wider than any location.
constexpr int kMaxRicochetTargets = 100;
constexpr float kMaxRicochetDamageModifier = 100.0f;
constexpr float kMaxRicochetRadius = 100.0f;

} // namespace

RicochetAugmentConfigSo RicochetAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<RicochetAugmentConfigSo>(assets, kAssetPath,
                                                 {"Ricochet augment", "bullets do not bounce"})
        .value_or(RicochetAugmentConfigSo{});
}

RicochetAugmentConfigSo RicochetAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<RicochetAugmentUnit> units;
    for (const engine::JsonValue& entry : root["ricochetAugmentUnits"].Elements()) {
        units.push_back({entry["targetsAmount"].IntIn(0, kMaxRicochetTargets),
                         entry["damageModifier"].FloatIn(0.0f, kMaxRicochetDamageModifier)});
    }
    return RicochetAugmentConfigSo(
        root["damageReduceCoefficient"].FloatIn(0.0f, 1.0f), root["ricochetEulerAngle"].FloatIn(0.0f, 180.0f),
        root["ricochetRadius"].FloatIn(0.0f, kMaxRicochetRadius), std::move(units));
}

} // namespace vexium
