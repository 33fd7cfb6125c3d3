#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/bosses/FencePart.h"
#include "engine/math/Vector.h"

#include <nlohmann/json.hpp>

#include <string>

namespace vexium {

// The look of one fence part's segments: its picture, and the drawing and collider size of a
// segment of a given length (default + (length - 0.5) × factor).
struct FencePartVisualConfig {
    std::string fencePartSprite;
    engine::Vector2 defaultScale{1.0f, 1.0f};
    engine::Vector2 scaleFactor{1.0f, 0.0f};
    int renderOrder = 0;

    const std::string& FencePartSprite() const { return fencePartSprite; }
    engine::Vector2 DefaultScale() const { return defaultScale; }
    engine::Vector2 ScaleFactor() const { return scaleFactor; }
    int RenderOrder() const { return renderOrder; }
};

// The look of a boss fence: each part's segments, and whether the top corners get posts.
struct BossFenceVisualConfigSo {
    GenericDictionary<FencePart, FencePartVisualConfig> fencePartsConfigsDict;
    bool spawnTopCorners = true;

    bool SpawnTopCorners() const { return spawnTopCorners; }
    // The part's look, or nullptr when it has none.
    const FencePartVisualConfig* GetVisualConfig(FencePart key) const {
        return fencePartsConfigsDict.Find(key);
    }

    //   {"spawnTopCorners": true, "parts": {"Bottom": {"sprite": "FenceSide", "defaultScale": [1, 0.5],
    //    "scaleFactor": [1, 0], "renderOrder": 1}, ...}}
    // Throws std::exception for an unsound section or an unknown part.
    static BossFenceVisualConfigSo FromJson(const nlohmann::json& json);
};

} // namespace vexium
