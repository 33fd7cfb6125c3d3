#pragma once

#include "enemies/bosses/BossFenceConfigSo.h"
#include "enemies/bosses/BossFenceVisualConfigSo.h"
#include "engine/persist/Resources.h"

#include <memory>
#include <string_view>

namespace vexium {

// The boss fence's placement and look, read from "Data/BossFence" ({"config": {...}, "visual": {...}}).
struct BossFenceAssets {
    static constexpr std::string_view kAssetPath = "Data/BossFence";

    std::shared_ptr<const BossFenceConfigSo> config;
    std::shared_ptr<const BossFenceVisualConfigSo> visual;

    // Without a sound file (an error logged) no kind has a fence.
    static BossFenceAssets Load(const engine::Resources& assets);
};

} // namespace vexium
