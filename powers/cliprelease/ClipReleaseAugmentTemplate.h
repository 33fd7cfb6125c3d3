#pragma once

#include "engine/core/Prefab.h"
#include "powers/cliprelease/ClipReleaseConfigSo.h"

#include <memory>

namespace vexium {

// ClipRelease's template: its spawn provider and its control on one object.
engine::Prefab ClipReleaseAugmentTemplate(std::shared_ptr<const ClipReleaseConfigSo> config);

} // namespace vexium
