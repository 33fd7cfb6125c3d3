#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <memory>

namespace vexium {

class WeaponSO;
// Defined with the augment data; only carried here.
enum class AugmentType;

// One shot fired by a weapon.
struct EventFireProjectileConfig {
    // The firing weapon's config.
    std::shared_ptr<WeaponSO> Weapon;
    engine::Vector3 Direction;
    // The muzzle position.
    engine::Vector3 StartPoint;
    int WeaponDamage = 0;
    engine::Quaternion Rotation;
    // The augment that made an extra shot; None for the weapon's own fire.
    AugmentType OuterSpawnBy{};
    // The weapon belongs to the hero itself and not to a copy of it.
    bool SpawnedByOriginal = false;
    // The bullet is a copy made by an augment.
    bool FakeBullet = false;
};

} // namespace vexium
