/*
 * Reads the slow's duration and its per-level strength and chance from JSON, checking each number
 * against a range. Load falls back to a default config, with a one-second slow and no units, when
 * the file gives no value.
 */
#include "powers/bonebreaker/BoneBreakerConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

constexpr float kMaxBoneBreakerSlowSeconds = 60.0f;
constexpr float kMaxBoneBreakerSlow = 100.0f;

} // namespace

BoneBreakerConfigSo BoneBreakerConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<BoneBreakerConfigSo>(assets, kAssetPath, {"BoneBreaker augment", "hits never slow"})
        .value_or(BoneBreakerConfigSo{});
}

BoneBreakerConfigSo BoneBreakerConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<BoneBreakerConfigUnit> units;
    // Units keep the order of the file's array, since nothing sorts them afterwards.
    for (const engine::JsonValue& entry : root["boneBreakerConfigUnits"].Elements()) {
        units.push_back({entry["slowEffect"].FloatIn(0.0f, kMaxBoneBreakerSlow),
                         entry["slowChance"].FloatIn(0.0f, 1.0f)});
    }
    return BoneBreakerConfigSo(root["slowDuration"].FloatIn(0.0f, kMaxBoneBreakerSlowSeconds),
                               std::move(units));
}

} // namespace vexium
