#pragma once

#include "engine/core/Prefab.h"
#include "powers/rampage/RampageFatalityConfigSo.h"

#include <memory>

namespace vexium {

// Rampage's template: its spawn provider, its control, its explosions and its look on one object,
// with the aura round the hero and the pooled explosion flash.
engine::Prefab RampageFatalityTemplate(std::shared_ptr<const RampageFatalityConfigSo> config);

} // namespace vexium
