#include "powers/reloadtaser/ReloadTaserAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game: a minute of stun, ten seconds of signal, a hundred times the
// weapon's damage; the query sees at most 50 enemies.
constexpr float kMaxReloadTaserStunSeconds = 60.0f;
constexpr float kMaxReloadTaserSignalSeconds = 10.0f;
constexpr float kMaxReloadTaserDamagePercent = 100.0f;
constexpr int kMaxReloadTaserTargets = 50;

} // namespace

ReloadTaserAugmentConfigSo ReloadTaserAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<ReloadTaserAugmentConfigSo>(assets, kAssetPath,
                                                    {"ReloadTaser augment", "its levels change nothing"})
        .value_or(ReloadTaserAugmentConfigSo{});
}

ReloadTaserAugmentConfigSo ReloadTaserAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.stunTime = root["stunTime"].FloatIn(0.0f, kMaxReloadTaserStunSeconds);
    values.signalDuration = root["signalDuration"].FloatIn(0.0f, kMaxReloadTaserSignalSeconds);
    values.targetsAmount = root["targetsAmount"].IntIn(1, kMaxReloadTaserTargets);
    std::vector<ReloadTaserConfigUnit> units;
    for (const engine::JsonValue& entry : root["reloadTaserConfigUnits"].Elements()) {
        units.push_back({entry["procChance"].FloatIn(0.0f, 1.0f),
                         entry["damagePercent"].FloatIn(0.0f, kMaxReloadTaserDamagePercent)});
    }
    return ReloadTaserAugmentConfigSo(values, std::move(units));
}

} // namespace vexium
