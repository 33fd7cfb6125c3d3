#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// The identifiers the online services issued for this game: settings of the build, read from
// "Settings/OnlineServiceKeys" and never written to the log.
struct OnlineServiceKeys {
    static constexpr std::string_view kAssetPath = "Settings/OnlineServiceKeys";

    // The remote settings' environment to fetch from.
    std::string remoteSettingsEnvironmentId;
    // The ad mediation's key for this application.
    std::string adMediationAppKey;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<OnlineServiceKeys> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a missing or empty key.
    static OnlineServiceKeys FromJson(const nlohmann::json& json);
};

} // namespace vexium
