/*
 * Reads a shake's three settings from a JSON data file, each with its own range. A failed load
 * yields the all-zero config, which CameraShake ignores because its duration is not above zero.
 */
#include "hud/CameraShakeConfig.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

CameraShakeConfig CameraShakeConfig::Load(const engine::Resources& assets, std::string_view path) {
    return LoadDataFile<CameraShakeConfig>(assets, path, "Camera shake").value_or(CameraShakeConfig{});
}

CameraShakeConfig CameraShakeConfig::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    return {root["duration"].FloatIn(0.0f, 60.0f), root["amplitude"].FloatIn(0.0f, 100.0f),
            root["frequency"].FloatIn(0.0f, 1000.0f)};
}

} // namespace vexium
