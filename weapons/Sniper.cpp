#include "weapons/Sniper.h"

#include "core/utilities/QuaternionExtension.h"
#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"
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
    if (!HasTargets()) {
        LiftSlow();
    }
    return none;
}

void Sniper::OnDisable() {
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
    if (!IsCloned()) {
        KnockBackPlayer(direction);
    }
}

void Sniper::KnockBackPlayer(engine::Vector3 /*direction*/) {
    if (HeroMovementController* const movement = MovementController()) {
        movement->SetZoneCoefficient(WeaponData()->SlowAmount());
        slowing_ = true;
    }
}

HeroMovementController* Sniper::MovementController() {
    if (!heroMovementController_) {
        const GameManager* const manager = GameManager::I();
        const vexium::HeroController* const hero = manager != nullptr ? manager->Hero() : nullptr;
        heroMovementController_.Reset(hero != nullptr ? hero->MovementController() : nullptr);
    }
    return heroMovementController_.Get();
}

void Sniper::LiftSlow() {
    if (!slowing_) {
        return;
    }
    slowing_ = false;
    HeroMovementController* const movement = heroMovementController_.Get();
    if (movement != nullptr && WeaponData() &&
        std::abs(movement->ZoneCoefficient() - SlowedCoefficient(WeaponData()->SlowAmount())) < 1e-6f) {
        movement->SetZoneCoefficient(0.0f);
    }
}

} // namespace vexium
