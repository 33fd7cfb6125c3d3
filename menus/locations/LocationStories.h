#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// The words of each chapter's story panel, by location index, read from "Data/LocationStories".
struct LocationStories {
    static constexpr std::string_view kAssetPath = "Data/LocationStories";

    std::vector<std::string> stories;

    // No stories, with an error logged, when the file is missing or not sound.
    static LocationStories Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a story that is not text.
    static LocationStories FromJson(const nlohmann::json& json);
};

} // namespace vexium
