#pragma once

#include "engine/persist/Resources.h"
#include "hud/tutorial/PhaseOneStageTwoConfigSo.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexium {

// The first run's tutorial: the message that stops the game and the enemies dropped after it,
// read from "Data/RunTutorial".
struct RunTutorialSettings {
    static constexpr std::string_view kAssetPath = "Data/RunTutorial";

    std::string message = "Move with the joystick. Your weapon fires by itself at the nearest enemy.";
    std::string confirmCaption = "Got it";
    PhaseOneStageTwoConfigSo phaseOneStageTwo;

    // The defaults, with an error logged, when the file is missing or not sound.
    static RunTutorialSettings Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for an empty text or an unsound enemy group; a value left out
    // keeps its default.
    static RunTutorialSettings FromJson(const nlohmann::json& json);
};

} // namespace vexium
