#pragma once

#include "engine/core/Prefab.h"
#include "engine/persist/Resources.h"
#include "powers/brainderailleur/BrainDerailleurConfigSo.h"

#include <memory>

namespace vexium {

// The templates of the augments that may put a status effect on an enemy they hit: each holds its
// spawn provider and its control on one object, with the tuning of its data file.
engine::Prefab IceRoundsAugmentTemplate(const engine::Resources& assets);
engine::Prefab HeadshotAugmentTemplate(const engine::Resources& assets);
engine::Prefab FireDamageAugmentTemplate(const engine::Resources& assets);
engine::Prefab BoneBreakerAugmentTemplate(const engine::Resources& assets);
// BrainDerailleur's also holds the pooled signal its spreads show.
engine::Prefab BrainDerailleurAugmentTemplate(const engine::Resources& assets);
engine::Prefab BrainDerailleurAugmentTemplate(std::shared_ptr<const BrainDerailleurConfigSo> config);

} // namespace vexium
