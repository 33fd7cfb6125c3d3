#pragma once

#include "engine/persist/Resources.h"
#include "powers/augments/AugmentSpawnContainerSo.h"

#include <memory>

namespace vexium {

// The run powers' spawn table: a template for every augment that is built, each tuned by its data
// file.
std::shared_ptr<const AugmentSpawnContainerSo> BuildAugmentSpawnContainer(const engine::Resources& assets);

} // namespace vexium
