#pragma once

#include "enemies/effects/EnemyEffectsContainerSo.h"
#include "enemies/effects/EnemyShaderEffectsContainerSo.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// The status-effect looks from one data file ("Enemies/EffectVisuals"): the effect objects with
// where each one goes (with the enemy or left in the world, in the row or not, at the centre or
// not), and the materials of the whole-enemy looks.
struct EnemyEffectVisualAssets {
    static constexpr std::string_view kAssetPath = "Enemies/EffectVisuals";

    std::shared_ptr<const EnemyEffectsContainerSo> effectsContainer =
        std::make_shared<const EnemyEffectsContainerSo>();
    std::shared_ptr<const EnemyShaderEffectsContainerSo> shaderEffectsContainer =
        std::make_shared<const EnemyShaderEffectsContainerSo>();

    // Throws with the field and the reason on a missing or unsound field.
    static EnemyEffectVisualAssets FromJson(const nlohmann::json& json);
    // A missing or unsound file is logged and gives nothing: effects then take effect unseen.
    static std::optional<EnemyEffectVisualAssets> Load(const engine::Resources& assets);
};

} // namespace vexium
