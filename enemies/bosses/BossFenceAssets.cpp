/*
 * Reads the fence's placement and look from one data file, and falls back to built-in values as a
 * whole when that yields nothing.
 */
#include "enemies/bosses/BossFenceAssets.h"

#include "core/utilities/DataFileLoader.h"

#include <optional>

namespace vexium {

BossFenceAssets BossFenceAssets::Load(const engine::Resources& assets) {
    std::optional<BossFenceAssets> read =
        LoadDataFile<BossFenceAssets>(assets, kAssetPath, "Boss fence", [](const nlohmann::json& json) {
            BossFenceAssets loaded;
            loaded.config =
                std::make_shared<const BossFenceConfigSo>(BossFenceConfigSo::FromJson(json.at("config")));
            loaded.visual = std::make_shared<const BossFenceVisualConfigSo>(
                BossFenceVisualConfigSo::FromJson(json.at("visual")));
            return loaded;
        });
    // Both sections succeed or neither is used.
    if (read) {
        return *std::move(read);
    }
    BossFenceAssets fallback;
    // Parsing an empty object, rather than default-constructing, fills in the two templates; the
    // list of fence sizes stays empty.
    fallback.config =
        std::make_shared<const BossFenceConfigSo>(BossFenceConfigSo::FromJson(nlohmann::json::object()));
    fallback.visual = std::make_shared<const BossFenceVisualConfigSo>();
    return fallback;
}

} // namespace vexium
