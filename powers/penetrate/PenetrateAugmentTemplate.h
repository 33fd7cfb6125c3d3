#pragma once

#include "engine/core/Prefab.h"
#include "powers/penetrate/PenetrateAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Penetrate's template: its spawn provider, its control and its bullets control on one object.
engine::Prefab PenetrateAugmentTemplate(std::shared_ptr<const PenetrateAugmentConfigSo> config);

} // namespace vexium
