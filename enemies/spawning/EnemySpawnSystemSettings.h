#pragma once

#include "core/channels/EventCameraShakeConfig.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The wave spawner's tuning, read from "Data/EnemySpawnSystem": the dividors' split limits and the
// two camera shakes it raises.
struct EnemySpawnSystemSettings {
    static constexpr std::string_view kAssetPath = "Data/EnemySpawnSystem";

    int dividorDivision = 0;
    int maxDivision = 0;
    int miniBossDivision = 0;
    int miniBossMaxDivision = 0;
    // The end of a mini-dividor family, and the kinds' pool hooks.
    EventCameraShakeConfig cameraShakeConfig1;
    EventCameraShakeConfig cameraShakeConfig2;

    // The built-in values, with an error logged, when the file is missing or not sound.
    static EnemySpawnSystemSettings Load(const engine::Resources& assets);
    // Throws std::exception for an incomplete file.
    static EnemySpawnSystemSettings FromJson(const nlohmann::json& json);
};

} // namespace vexium
