#pragma once

#include "engine/core/Prefab.h"
#include "powers/deathbullets/DeathBulletsConfigSo.h"

#include <memory>

namespace vexium {

// DeathBullets' template: its spawn provider and its control on one object.
engine::Prefab DeathBulletsAugmentTemplate(std::shared_ptr<const DeathBulletsConfigSo> config);

} // namespace vexium
