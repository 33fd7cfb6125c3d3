#pragma once

#include "engine/core/Prefab.h"
#include "powers/toxicvenom/ToxicVenomConfigSo.h"

#include <memory>

namespace vexium {

// ToxicVenom's template: its spawn provider and its control on one object, with the pooled splash
// it throws.
engine::Prefab ToxicVenomAugmentTemplate(std::shared_ptr<const ToxicVenomConfigSo> config);

} // namespace vexium
