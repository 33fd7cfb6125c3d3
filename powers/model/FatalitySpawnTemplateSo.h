#pragma once

#include "engine/core/Prefab.h"
#include "powers/model/FatalityType.h"

#include <utility>

namespace vexium {

// One fatality's entry of the spawn table: its type and its template, whose root names the
// fatality's control.
class FatalitySpawnTemplateSo {
public:
    FatalitySpawnTemplateSo(FatalityType fatalityType, engine::Prefab spawnProvider)
        : fatalityType_(fatalityType), fatalitySpawnProvider_(std::move(spawnProvider)) {}

    FatalityType AttachedFatalityType() const { return fatalityType_; }
    const engine::Prefab& SpawnProvider() const { return fatalitySpawnProvider_; }

private:
    FatalityType fatalityType_;
    engine::Prefab fatalitySpawnProvider_;
};

} // namespace vexium
