#include "hero/HeroStatsSO.h"

#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>
#include <optional>
#include <string>

namespace vexium {

HeroStatsSO HeroStatsSO::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Hero stats: could not be read: " + read.error);
        return HeroStatsSO();
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Hero stats: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return HeroStatsSO();
    }
}

HeroStatsSO HeroStatsSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    HeroStatsSO stats(root["moveSpeed"].Float(), root["maxMoveSpeed"].Float(), root["minMoveSpeed"].Float(),
                      root["maxHP"].Int(), root["regenAmount"].Int(), root["regenRate"].Float(),
                      root["dodgeChance"].Float(), root["armor"].Int());
    stats.afterReviveSpeedUpdateTime_ =
        root.FloatOr("afterReviveSpeedUpdateTime", stats.afterReviveSpeedUpdateTime_);
    stats.afterReviveSpeedModifier_ =
        root.FloatOr("afterReviveSpeedModifier", stats.afterReviveSpeedModifier_);
    return stats;
}

} // namespace vexium
