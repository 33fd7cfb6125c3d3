#pragma once

#include "engine/core/Prefab.h"
#include "powers/airstrike/AirStrikeConfigSo.h"

#include <memory>

namespace vexium {

// The air strike's template: its spawn provider, its control and its rocket spawner on one object
// under the hero, with the pooled rocket:
//   AirStrikeMissile        the rocket's routine
//     AirStrikeTarget       the mark where it falls (animator, picture)
//     AirStrikeExplosion    the blast's picture, empty until the rocket explodes
//     AirStrikeRocket       the falling rocket (animator, picture, trail), shown during the flight
engine::Prefab AirStrikeAugmentTemplate(std::shared_ptr<const AirStrikeConfigSo> config);

} // namespace vexium
