#pragma once

#include "engine/core/Prefab.h"
#include "hero/HeroStatsSO.h"

#include <memory>

namespace vexium {

// The hero's template: a dynamic body tagged "Player" with its body collider, its controller and
// stats, its model and the holder of its weapons.
engine::Prefab HeroTemplate(std::shared_ptr<const HeroStatsSO> heroStats);

} // namespace vexium
