/*
 * Reads Magnet's level distances from JSON into a list of floats, each checked to lie between 0
 * and kMaxMagnetDistance. Load falls back to an empty list when LoadDataFile yields no value.
 */
#include "powers/magnet/MagnetAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Further than a location is wide.
constexpr float kMaxMagnetDistance = 50.0f;

} // namespace

MagnetAugmentConfigSo MagnetAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<MagnetAugmentConfigSo>(assets, kAssetPath,
                                               {"Magnet augment", "its levels change nothing"})
        .value_or(MagnetAugmentConfigSo{});
}

MagnetAugmentConfigSo MagnetAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<float> values;
    for (const engine::JsonValue& entry : root["magnetValues"].Elements()) {
        // Each entry is a bare number, and its place in the array becomes its index in operator[].
        values.push_back(entry.FloatIn(0.0f, kMaxMagnetDistance));
    }
    return MagnetAugmentConfigSo(std::move(values));
}

} // namespace vexium
