#include "hero/HeroStatsSO.h"

#include "engine/platform/Log.h"

#include <exception>
#include <optional>
#include <string>

namespace vexium {

HeroStatsSO HeroStatsSO::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Hero stats: \"" + std::string(kAssetPath) + "\" could not be read");
        return HeroStatsSO();
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Hero stats: \"" + std::string(kAssetPath) + "\" is not sound: " + error.what());
        return HeroStatsSO();
    }
}

HeroStatsSO HeroStatsSO::FromJson(const nlohmann::json& json) {
    HeroStatsSO stats(json.at("moveSpeed").get<float>(), json.at("maxMoveSpeed").get<float>(),
                      json.at("minMoveSpeed").get<float>(), json.at("maxHP").get<int>(),
                      json.at("regenAmount").get<int>(), json.at("regenRate").get<float>(),
                      json.at("dodgeChance").get<float>(), json.at("armor").get<int>());
    stats.afterReviveSpeedUpdateTime_ =
        json.value("afterReviveSpeedUpdateTime", stats.afterReviveSpeedUpdateTime_);
    stats.afterReviveSpeedModifier_ = json.value("afterReviveSpeedModifier", stats.afterReviveSpeedModifier_);
    return stats;
}

} // namespace vexium
