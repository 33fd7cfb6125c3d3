#pragma once

#include "engine/core/Prefab.h"
#include "powers/explosions/ExplosionConfigSo.h"

#include <memory>

namespace vexium {

// The two exploding augments' templates: spawn provider, control and blast on one object, with a
// blast picture as wide as the radius.
engine::Prefab ExplodingRoundsAugmentTemplate(std::shared_ptr<const ExplosionConfigSo> config);
engine::Prefab ExplodingEnemiesAugmentTemplate(std::shared_ptr<const ExplosionConfigSo> config);

} // namespace vexium
