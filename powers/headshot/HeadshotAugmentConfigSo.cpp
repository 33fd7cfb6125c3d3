/*
 * Reads the kill chances from the data file into a plain list, one per level, and falls back to an
 * empty list when loading yields nothing.
 */
#include "powers/headshot/HeadshotAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

HeadshotAugmentConfigSo HeadshotAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<HeadshotAugmentConfigSo>(assets, kAssetPath,
                                                 {"Headshot augment", "hits never kill outright"})
        .value_or(HeadshotAugmentConfigSo{});
}

HeadshotAugmentConfigSo HeadshotAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<float> chances;
    for (const engine::JsonValue& entry : root["headshotConfigValues"].Elements()) {
        // File order is kept, since a chance is later looked up by level. A chance is a fraction:
        // 0.05 means 5 hits in 100.
        chances.push_back(entry.FloatIn(0.0f, 1.0f));
    }
    return HeadshotAugmentConfigSo(std::move(chances));
}

} // namespace vexium
