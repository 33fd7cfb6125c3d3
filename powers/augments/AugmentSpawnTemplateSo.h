#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Prefab.h"

#include <utility>

namespace vexium {

// One augment's entry of the spawn table: its type and its template (rooted in an
// AugmentSpawnProvider).
class AugmentSpawnTemplateSo {
public:
    AugmentSpawnTemplateSo(AugmentType augmentType, engine::Prefab spawnProvider)
        : augmentType_(augmentType), augmentSpawnProvider_(std::move(spawnProvider)) {}

    AugmentType AttachedAugmentType() const { return augmentType_; }
    const engine::Prefab& SpawnProvider() const { return augmentSpawnProvider_; }

private:
    AugmentType augmentType_;
    engine::Prefab augmentSpawnProvider_;
};

} // namespace vexium
