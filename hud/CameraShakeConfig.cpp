#include "hud/CameraShakeConfig.h"

#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>

namespace vexium {

CameraShakeConfig CameraShakeConfig::Load(const engine::Resources& assets, std::string_view path) {
    const engine::JsonParseResult read = assets.ReadJson(path);
    if (!read.Ok()) {
        engine::Log::Error("Camera shake: could not be read: " + read.error);
        return {};
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Camera shake: '" + engine::Resources::JsonFileOf(path) +
                           "' is not sound: " + error.what());
        return {};
    }
}

CameraShakeConfig CameraShakeConfig::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    return {root["duration"].FloatIn(0.0f, 60.0f), root["amplitude"].FloatIn(0.0f, 100.0f),
            root["frequency"].FloatIn(0.0f, 1000.0f)};
}

} // namespace vexium
