/*
 * Reads the freeze tuning from its data file: a stun time and a chance for each level, and one
 * flag about bosses shared by all levels. When loading yields nothing, a default-built config
 * takes its place.
 */
#include "powers/icerounds/IceRoundsAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any freeze of the game.
constexpr float kMaxIceRoundsStun = 60.0f;

} // namespace

IceRoundsAugmentConfigSo IceRoundsAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<IceRoundsAugmentConfigSo>(assets, kAssetPath,
                                                  {"IceRounds augment", "hits never freeze"})
        .value_or(IceRoundsAugmentConfigSo{});
}

IceRoundsAugmentConfigSo IceRoundsAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<IceRoundsConfigUnit> units;
    for (const engine::JsonValue& entry : root["iceRoundsConfigUnits"].Elements()) {
        // The braces fill the unit by position, so the stun time has to stay ahead of the chance,
        // matching the order of the struct's fields.
        units.push_back({entry["stunDuration"].FloatIn(0.0f, kMaxIceRoundsStun),
                         entry["activationChance"].FloatIn(0.0f, 1.0f)});
    }
    return IceRoundsAugmentConfigSo(root["bossesApply"].Bool(), std::move(units));
}

} // namespace vexium
