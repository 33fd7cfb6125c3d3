#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

namespace vexium {

// The words of the intro story and of its two controls, read from "Data/Narrative".
struct NarrativeTexts {
    static constexpr std::string_view kAssetPath = "Data/Narrative";
    static constexpr std::size_t kSlideCount = 4;

    std::array<std::string, kSlideCount> slides{"The city fell silent the night the swarm came.",
                                                "Whatever the labs made down there got out.",
                                                "One soldier is still standing.", "Take back the streets."};
    std::string nextCaption = "Next";
    std::string skipCaption = "Skip";

    // The defaults, with an error logged, when the file is missing or not sound.
    static NarrativeTexts Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a slide list that does not hold four texts or for an empty
    // text; a value left out keeps its default.
    static NarrativeTexts FromJson(const nlohmann::json& json);
};

} // namespace vexium
