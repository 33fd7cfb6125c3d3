/*
 * Fires a fan of pellets for each direction the fire cycle supplies: PelletAngles lays out the
 * offsets and FireEvent turns each into a bullet.
 */
#include "weapons/Shotgun.h"

#include "core/utilities/QuaternionExtension.h"
#include "flow/playback/AudioManager.h"
#include "weapons/WeaponSO.h"

namespace vexium {

std::vector<float> Shotgun::PelletAngles(int count, float spread) {
    std::vector<float> angles;
    // The middle is a half step for an even count. Three pellets with a spread of 10 give -10, 0
    // and 10, while four give -15, -5, 5 and 15, with none on the aim itself. A count of 0 or less
    // gives an empty fan.
    const float middle = static_cast<float>(count - 1) / 2.0f;
    for (int k = 0; k < count; ++k) {
        angles.push_back((static_cast<float>(k) - middle) * spread);
    }
    return angles;
}

engine::RoutineHandle Shotgun::Shoot() {
    return FireCycle(BossPreference::BossOrMiniBoss,
                     [this](engine::Vector3 direction) { FireEvent(direction); });
}

void Shotgun::FireEvent(engine::Vector3 direction) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ShotgunShootFX();
    }
    SetTrigger(ShootTrigger);
    RotateWeaponTowardsTarget(direction);
    RaiseCooldownEvent(IntervalBetweenRounds(), WeaponIndex());
    for (const float angle : PelletAngles(WeaponData()->ProjectileCount(), WeaponData()->DirectionSpread())) {
        // Each pellet is turned from the original aim, not from the pellet before it, so the
        // offsets do not add up.
        const engine::Vector3 pellet = engine::Quaternion::Euler(0.0f, 0.0f, angle) * direction;
        FireBullet(pellet, QuaternionExtension::LookTowardsDirection2D(pellet.XY()));
    }
    SetTrigger(RepeatTrigger);
    EmitCasing();
}

} // namespace vexium
