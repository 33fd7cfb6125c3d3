/*
 * Sizes the rifle's clip from its config and level, and fires one strayed bullet for each
 * direction that the fire cycle hands to FireEvent.
 */
#include "weapons/Rifle.h"

#include "core/utilities/QuaternionExtension.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "flow/playback/AudioManager.h"
#include "weapons/WeaponSO.h"

namespace vexium {

// Also fills the clip, so calling it again refills the ammo.
void Rifle::SetMagazineSize() {
    int clip = WeaponData()->ClipSize();
    const int level = EquippedLevel();
    // The extra rounds go only to the weapon at index 0, and only above the growth level: one
    // level above adds 2 rounds, three levels above add 6. At the growth level itself nothing is
    // added.
    if (WeaponIndex() == 0 && level > kClipGrowthFromLevel) {
        clip += 2 * (level - kClipGrowthFromLevel);
    }
    SetClipSize(clip);
    SetCurrentAmmoInClip(clip);
}

engine::RoutineHandle Rifle::Shoot() {
    return FireCycle(BossPreference::BossOrMiniBoss,
                     [this](engine::Vector3 direction) { FireEvent(direction); });
}

void Rifle::FireEvent(engine::Vector3 direction) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->RifleShootFX();
    }
    SetTrigger(RepeatTrigger);
    SetTrigger(ShootTrigger);
    RotateWeaponTowardsTarget(direction);
    RaiseCooldownEvent(IntervalBetweenRounds(), WeaponIndex());
    // The roll starts at 0, so the stray goes to one side only: with a spread of 5 the bullet
    // leaves 0 to 5 degrees off the aim.
    const float stray = GetWorld().Rng().Range(0.0f, WeaponData()->DirectionSpread());
    const engine::Vector3 strayed = engine::Quaternion::Euler(0.0f, 0.0f, stray) * direction;
    FireBullet(strayed, QuaternionExtension::LookTowardsDirection2D(direction.XY()));
}

} // namespace vexium
