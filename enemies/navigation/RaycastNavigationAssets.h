#pragma once

#include "enemies/navigation/RaycastMovementNavConfigSo.h"
#include "enemies/navigation/RaycastMovementNavLimitsSo.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// The navigation's two config assets, read from one data file.
struct RaycastNavigationAssets {
    static constexpr std::string_view kAssetPath = "Enemies/RaycastNavigation";

    std::shared_ptr<const RaycastMovementNavConfigSo> config;
    std::shared_ptr<const RaycastMovementNavLimitsSo> limits;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<RaycastNavigationAssets> Load(const engine::Resources& assets);
    // Throws std::exception for an unsound file: a missing field, a ray count below 1, a length or
    // a delay not above 0, an unknown layer or location.
    static RaycastNavigationAssets FromJson(const nlohmann::json& json);
};

} // namespace vexium
