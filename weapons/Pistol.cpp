/*
 * Performs the pistol's shot as a callback of FireCycle, which supplies the direction. FireEvent
 * uses that one direction for the weapon's turn, the bullet's flight and the bullet's rotation, so
 * the three agree.
 */
#include "weapons/Pistol.h"

#include "core/utilities/QuaternionExtension.h"
#include "flow/playback/AudioManager.h"

namespace vexium {

engine::RoutineHandle Pistol::Shoot() {
    // The callback holds a bare this pointer, so the cycle must not outlive the weapon.
    return FireCycle(BossPreference::BossOrMiniBoss,
                     [this](engine::Vector3 direction) { FireEvent(direction); });
}

void Pistol::FireEvent(engine::Vector3 direction) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PistolShootFX();
    }
    SetTrigger(ShootTrigger);
    RotateWeaponTowardsTarget(direction);
    RaiseCooldownEvent(IntervalBetweenRounds(), WeaponIndex());
    FireBullet(direction, QuaternionExtension::LookTowardsDirection2D(direction.XY()));
}

} // namespace vexium
