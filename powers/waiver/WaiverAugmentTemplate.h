#pragma once

#include "engine/core/Prefab.h"
#include "powers/waiver/WaiverAugmentConfigSo.h"

#include <memory>

namespace vexium {

// Waiver's template: its spawn provider, its control and its circles on one object under the hero,
// with the circles' picture shown while a use runs.
engine::Prefab WaiverAugmentTemplate(std::shared_ptr<const WaiverAugmentConfigSo> config);

} // namespace vexium
