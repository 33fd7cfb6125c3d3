#include "enemies/bosses/BossFenceAssets.h"

#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

BossFenceAssets BossFenceAssets::Load(const engine::Resources& assets) {
    BossFenceAssets loaded;
    BossFenceConfigSo empty = BossFenceConfigSo::FromJson(nlohmann::json::object());
    loaded.config = std::make_shared<const BossFenceConfigSo>(empty);
    loaded.visual = std::make_shared<const BossFenceVisualConfigSo>();
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Boss fence: could not be read: " + read.error);
        return loaded;
    }
    try {
        const nlohmann::json& json = *read.json;
        loaded.config =
            std::make_shared<const BossFenceConfigSo>(BossFenceConfigSo::FromJson(json.at("config")));
        loaded.visual = std::make_shared<const BossFenceVisualConfigSo>(
            BossFenceVisualConfigSo::FromJson(json.at("visual")));
    } catch (const std::exception& error) {
        engine::Log::Error("Boss fence: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        loaded.config = std::make_shared<const BossFenceConfigSo>(std::move(empty));
        loaded.visual = std::make_shared<const BossFenceVisualConfigSo>();
    }
    return loaded;
}

} // namespace vexium
