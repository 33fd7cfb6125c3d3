#pragma once

#include "core/channels/EventFireProjectileConfig.h"
#include "core/channels/HandlerEventChannel.h"

#include <memory>

namespace vexium {

// A shot of the hero's weapons (or their copies), for the projectile pool.
class EventFireProjectile : public HandlerEventChannel<EventFireProjectileConfig> {
public:
    // The raisers pass spawnedByOriginal before outerSpawnBy; each argument lands in the field of
    // its own name.
    void RaisedEvent(std::shared_ptr<WeaponSO> weapon, engine::Vector3 direction, engine::Vector3 startPoint,
                     int weaponDamage, engine::Quaternion rotation, bool spawnedByOriginal,
                     AugmentType outerSpawnBy, bool fakeBullet) {
        EventFireProjectileConfig config;
        config.Weapon = std::move(weapon);
        config.Direction = direction;
        config.StartPoint = startPoint;
        config.WeaponDamage = weaponDamage;
        config.Rotation = rotation;
        config.OuterSpawnBy = outerSpawnBy;
        config.SpawnedByOriginal = spawnedByOriginal;
        config.FakeBullet = fakeBullet;
        Raise(config);
    }
};

} // namespace vexium
