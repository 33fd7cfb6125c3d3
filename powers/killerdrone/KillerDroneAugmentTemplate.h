#pragma once

#include "engine/core/Prefab.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include <memory>

namespace vexium {

// The killer drone's template: its spawn provider and its control on one object under the hero,
// with the drone the control creates under itself while the augment is active:
//   KillerDrone                 the drone (its root, movement and gun; animator)
//     KillerDroneArt            the picture, mirrored to face a direction
//     ProjectileSpawn           where its shots start
// and the pooled shot (KillerDroneProjectile: picture, hit animator).
engine::Prefab KillerDroneAugmentTemplate(std::shared_ptr<const KillerDroneConfigSo> config);

} // namespace vexium
