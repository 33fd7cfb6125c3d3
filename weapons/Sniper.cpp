/*
 * Fires single bullets at the aim and slows the hero while the weapon keeps shooting. FireEvent
 * sets the slow, and Shoot or OnDisable lifts it; slowing_ records whether this weapon has a slow
 * to lift.
 */
#include "weapons/Sniper.h"

#include "core/utilities/QuaternionExtension.h"
#include "flow/playback/AudioManager.h"
#include "weapons/HeroMovementZone.h"
#include "weapons/WeaponSO.h"

#include <cmath>

namespace vexium {

namespace {

// The zone coefficient that a slow of `percent` gives.
float SlowedCoefficient(float percent) {
    return 1.0f - percent / 100.0f;
}

} // namespace

engine::RoutineHandle Sniper::Shoot() {
    const engine::RoutineHandle none =
        FireCycle(BossPreference::BossOnly, [this](engine::Vector3 direction) { FireEvent(direction); });
    // Checked after the FireCycle call, so it goes by the targets as that call leaves them.
    if (!HasTargets()) {
        LiftSlow();
    }
    return none;
}

void Sniper::OnDisable() {
    // No further Shoot may come to lift the slow once the weapon is disabled, so it is lifted
    // here.
    LiftSlow();
    Weapon::OnDisable();
}

void Sniper::FireEvent(engine::Vector3 direction) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->SniperShootFX();
    }
    SetTrigger(ShootTrigger);
    RotateWeaponTowardsTarget(direction);
    RaiseCooldownEvent(IntervalBetweenRounds(), WeaponIndex());
    FireBullet(direction, QuaternionExtension::LookTowardsDirection2D(direction.XY()));
    // A clone's shot leaves the hero's speed alone.
    if (!IsCloned()) {
        KnockBackPlayer(direction);
    }
}

void Sniper::KnockBackPlayer(engine::Vector3 /*direction*/) {
    if (HeroMovementZone* const movement = MovementController()) {
        // Nothing is pushed: the effect is a slow, set as a percentage, and the direction goes
        // unused.
        movement->SetZoneCoefficient(WeaponData()->SlowAmount());
        slowing_ = true;
    }
}

HeroMovementZone* Sniper::MovementController() {
    // Looked up from the run on first need and again if the held reference has become empty.
    if (!heroMovementController_ && run_) {
        heroMovementController_ = run_->heroMovement;
    }
    return heroMovementController_.Get();
}

void Sniper::LiftSlow() {
    if (!slowing_) {
        return;
    }
    // Cleared even when the coefficient is left alone below, so this weapon gives up its claim
    // either way.
    slowing_ = false;
    HeroMovementZone* const movement = heroMovementController_.Get();
    // The speed is reset only if it still matches this weapon's slow. With a slow of 30 the
    // expected coefficient is 0.7; if it now reads 0.5, something else set it and it stays. The
    // tolerance absorbs float rounding.
    if (movement != nullptr && WeaponData() &&
        std::abs(movement->ZoneCoefficient() - SlowedCoefficient(WeaponData()->SlowAmount())) < 1e-6f) {
        movement->SetZoneCoefficient(0.0f);
    }
}

} // namespace vexium
