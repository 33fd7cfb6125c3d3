#pragma once

#include "enemies/shared/Puddle.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// The tuning of the two puddles, from one data file ("Enemies/Puddles").
struct PuddleStats {
    static constexpr std::string_view kAssetPath = "Enemies/Puddles";

    std::shared_ptr<const PuddleStatsSO> puddle = std::make_shared<const PuddleStatsSO>();
    std::shared_ptr<const PuddleStatsSO> megaPuddle = std::make_shared<const PuddleStatsSO>();

    // Throws with the field and the reason on a missing or unsound field.
    static PuddleStats FromJson(const nlohmann::json& json);
    // A missing or unsound file is logged and gives puddles that hurt nobody.
    static PuddleStats Load(const engine::Resources& assets);
};

} // namespace vexium
