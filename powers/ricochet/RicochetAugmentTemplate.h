#pragma once

#include "engine/core/Prefab.h"
#include "powers/ricochet/RicochetAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Ricochet's template: its spawn provider, its control and its bullets control on one object.
engine::Prefab RicochetAugmentTemplate(std::shared_ptr<const RicochetAugmentConfigSo> config);

} // namespace vexium
