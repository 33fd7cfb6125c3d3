#pragma once

#include "engine/core/Prefab.h"
#include "powers/magnet/MagnetAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Magnet's template: its spawn provider and its control on one object.
engine::Prefab MagnetAugmentTemplate(std::shared_ptr<const MagnetAugmentConfigSo> config);

} // namespace vexium
