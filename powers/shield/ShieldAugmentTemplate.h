#pragma once

#include "engine/core/Prefab.h"
#include "powers/shield/ShieldAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Shield's template: its spawn provider and its control on one object, with the bubble round the hero.
engine::Prefab ShieldAugmentTemplate(std::shared_ptr<const ShieldAugmentConfigSo> config);

} // namespace vexium
