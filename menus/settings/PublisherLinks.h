#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexium {

// The web addresses the menu sends a player to: the publisher's policy page and this game's page
// in the application store, read from "Settings/PublisherLinks".
struct PublisherLinks {
    static constexpr std::string_view kAssetPath = "Settings/PublisherLinks";

    std::string privacyUrl;
    std::string storeUrl;

    // Empty addresses, which open nothing, with an error logged, when the file is missing or not sound.
    static PublisherLinks Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for an address that is not text.
    static PublisherLinks FromJson(const nlohmann::json& json);
};

} // namespace vexium
