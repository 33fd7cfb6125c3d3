/*
 * Reads the Knuckles timing and level units from JSON, checking each number against a range as it
 * is read. When LoadDataFile yields no value, Load falls back to a default-built config: a ready
 * delay of 0.1 seconds, an animation time of 0.5 seconds and an empty level list.
 */
#include "powers/knuckles/KnucklesAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game.
constexpr float kMaxKnucklesSeconds = 10.0f;
constexpr float kMaxKnucklesDamageModifier = 100.0f;
constexpr int kMaxKnucklesShards = 100000;

} // namespace

KnucklesAugmentConfigSo KnucklesAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<KnucklesAugmentConfigSo>(assets, kAssetPath,
                                                 {"Knuckles augment", "its levels change nothing"})
        .value_or(KnucklesAugmentConfigSo{});
}

KnucklesAugmentConfigSo KnucklesAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const float readyToUseAnimDelay = root["readyToUseAnimDelay"].FloatIn(0.0f, kMaxKnucklesSeconds);
    const float animationTime = root["animationTime"].FloatIn(0.0f, kMaxKnucklesSeconds);
    std::vector<KnucklesConfigUnit> units;
    // Units keep the order of the array, and operator[] later finds them by that position.
    for (const engine::JsonValue& entry : root["knucklesValues"].Elements()) {
        units.push_back({entry["damageModifier"].FloatIn(0.0f, kMaxKnucklesDamageModifier),
                         entry["shardsAmount"].IntIn(0, kMaxKnucklesShards)});
    }
    return KnucklesAugmentConfigSo(readyToUseAnimDelay, animationTime, std::move(units));
}

} // namespace vexium
