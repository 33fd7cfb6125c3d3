/*
 * Builds the level list from the data file or from parsed JSON. Load falls back to a config
 * without levels when the loader yields no value, so callers get a usable object either way.
 */
#include "powers/doubleweapon/DoubleWeaponConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game.
constexpr float kMaxDoubleWeaponShare = 100.0f;

} // namespace

DoubleWeaponConfigSo DoubleWeaponConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<DoubleWeaponConfigSo>(assets, kAssetPath,
                                              {"DoubleWeapon augment", "its second weapon deals nothing"})
        .value_or(DoubleWeaponConfigSo{});
}

DoubleWeaponConfigSo DoubleWeaponConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<float> units;
    // File order becomes level order. The config is made after the loop, so a rejected entry
    // leaves no half-filled list.
    for (const engine::JsonValue& entry : root["doubleWeaponUnits"].Elements()) {
        units.push_back(entry.FloatIn(0.0f, kMaxDoubleWeaponShare));
    }
    return DoubleWeaponConfigSo(std::move(units));
}

} // namespace vexium
