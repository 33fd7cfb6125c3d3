#pragma once

#include "hero/HeroTemplate.h"

namespace vexium {

// The run-power parts of the hero's template: the per-run map of the augments and their spawning
// (AugmentsSpawnControl, whose augments live under the hero's "Augments" object), their use loop
// (AugmentsControl), the connector that hands the hero to the run powers, and the start-up hook
// that spawns the equipped weapon's augments and starts the loop, the last two run by the hero's
// creature initialiser after its controller.
HeroPowerParts HeroAugmentParts();

} // namespace vexium
