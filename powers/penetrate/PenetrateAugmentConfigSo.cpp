/*
 * Turns the Penetrate data file into level units in file order, so an entry's position is the
 * index it is later read by.
 */
#include "powers/penetrate/PenetrateAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any bullet of the game.
constexpr int kMaxPenetrateTargets = 100;
// The value is a share despite its name: 0.1 is a tenth of the base damage, so this limit allows a
// hundredfold.
constexpr float kMaxPenetrateDamagePercent = 100.0f;

} // namespace

PenetrateAugmentConfigSo PenetrateAugmentConfigSo::Load(const engine::Resources& assets) {
    // When no config can be loaded, the result has zero units and operator[] throws for any index,
    // so Count has to be consulted first.
    return LoadDataFile<PenetrateAugmentConfigSo>(assets, kAssetPath,
                                                  {"Penetrate augment", "its levels change nothing"})
        .value_or(PenetrateAugmentConfigSo{});
}

PenetrateAugmentConfigSo PenetrateAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<PenetrateConfigUnit> units;
    for (const engine::JsonValue& entry : root["penetrateConfigUnits"].Elements()) {
        units.push_back({entry["penetrateTargets"].IntIn(0, kMaxPenetrateTargets),
                         entry["penetrateDamagePercent"].FloatIn(0.0f, kMaxPenetrateDamagePercent)});
    }
    return PenetrateAugmentConfigSo(std::move(units));
}

} // namespace vexium
