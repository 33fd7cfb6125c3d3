#pragma once

#include "engine/core/Prefab.h"
#include "powers/knuckles/KnucklesAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Knuckles' template: its spawn provider, its control and its fist on one object.
engine::Prefab KnucklesAugmentTemplate(std::shared_ptr<const KnucklesAugmentConfigSo> config);

} // namespace vexium
