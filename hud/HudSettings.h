#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The run screens' tunable values, read from "Data/Hud".
struct HudSettings {
    static constexpr std::string_view kAssetPath = "Data/Hud";

    // The countdown a Treasure Hunter run gets when its hero is revived after the time ran out.
    int treasureHunterReviveSeconds = 30;

    // The defaults, with an error logged, when the file is missing or not sound.
    static HudSettings Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a countdown outside 1 to 3600 seconds; a value left out keeps
    // its default.
    static HudSettings FromJson(const nlohmann::json& json);
};

} // namespace vexium
