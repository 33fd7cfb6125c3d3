#pragma once

#include "engine/core/Prefab.h"
#include "powers/reloadtaser/ReloadTaserAugmentConfigSo.h"

#include <memory>

namespace vexium {

// ReloadTaser's template: its spawn provider and its control on one object, with the pooled signal.
engine::Prefab ReloadTaserAugmentTemplate(std::shared_ptr<const ReloadTaserAugmentConfigSo> config);

} // namespace vexium
