#pragma once

#include "engine/core/Prefab.h"
#include "popups/RewardIconSets.h"

#include <memory>

namespace vexium {

// The reward icon every reward screen pools: a 150 x 150 tile (frame, glow and picture) with its
// amount in a band of its own under it, 210 units high in all, filled from the icon sets.
engine::Prefab RewardIconTemplate(std::shared_ptr<const RewardIconSets> sets);

} // namespace vexium
