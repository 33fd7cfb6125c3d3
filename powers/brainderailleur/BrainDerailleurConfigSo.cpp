/*
 * Builds the spread's tuning from JSON, with shared values at the root and one unit per level in
 * an array. Each number is checked against a range as it is read. Load replaces an unreadable file
 * with the defaults, which have no level units.
 */
#include "powers/brainderailleur/BrainDerailleurConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any spread of the game.
constexpr float kMaxBrainDerailleurRadius = 50.0f;
// Limits both the delay before a spread lands and the time an enemy stays reversed.
constexpr float kMaxBrainDerailleurSeconds = 60.0f;
// Applied on both sides of zero, so values from -10 to 10 pass; the default is -1.
constexpr float kMaxBrainDerailleurInverse = 10.0f;
// The spread reads at most this many enemies of its area query.
constexpr int kMaxBrainDerailleurTargets = 50;

} // namespace

BrainDerailleurConfigSo BrainDerailleurConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<BrainDerailleurConfigSo>(assets, kAssetPath,
                                                 {"BrainDerailleur augment", "hits never confuse"})
        .value_or(BrainDerailleurConfigSo{});
}

BrainDerailleurConfigSo BrainDerailleurConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.effectRadius = root["effectRadius"].FloatIn(0.0f, kMaxBrainDerailleurRadius);
    values.brainDerailleurMoveInverse =
        root["brainDerailleurMoveInverse"].FloatIn(-kMaxBrainDerailleurInverse, kMaxBrainDerailleurInverse);
    values.effectDuration = root["effectDuration"].FloatIn(0.0f, kMaxBrainDerailleurSeconds);
    // Zero is accepted: a proc then reaches no enemy through its spread, but the struck one is
    // still derailed directly.
    values.maxTargetsAmount = root["maxTargetsAmount"].IntIn(0, kMaxBrainDerailleurTargets);
    std::vector<BrainDerailleurConfigUnit> units;
    for (const engine::JsonValue& entry : root["brainDerailleurConfigUnits"].Elements()) {
        units.push_back({entry["procChance"].FloatIn(0.0f, 1.0f),
                         entry["effectTime"].FloatIn(0.0f, kMaxBrainDerailleurSeconds)});
    }
    return BrainDerailleurConfigSo(values, std::move(units));
}

} // namespace vexium
