/*
 * Strikes the enemies around this object at a fixed interval with a share of the hero's weapon
 * damage. A coroutine waits and calls Attack, which gathers the targets within the weapon's range
 * and hands them, with one damage figure, to the effects control. InitializeAugment finds the hero
 * and passes the config on; it must run before ActivateAugment, or the coroutine ends at once.
 */
#include "powers/supremacy/SupremacyFatalityControl.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/supremacy/SupremacyFatalityEffectsControl.h"
#include "weapons/Weapon.h"

#include <string>

namespace vexium {

namespace {

// Range and damage both come from the first weapon in the container. The count is checked before
// Item(0), and null stands for no hero as well as for no weapon.
const Weapon* SupremacyHeroWeapon(const HeroController* heroController) {
    if (heroController == nullptr || heroController->WeaponsContainer().Count() == 0) {
        return nullptr;
    }
    return heroController->WeaponsContainer().Item(0);
}

} // namespace

void SupremacyFatalityControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_ = AugmentRules::ActiveHero();
    if (SupremacyFatalityEffectsControl* const effects = supremacyFatalityEffectsControl_.Get()) {
        effects->Initialize(supremacyFatalityConfig_);
    }
    initialized_ = true;
}

void SupremacyFatalityControl::ActivateAugment() {
    // Only one attack loop may run, so a repeated activation restarts the wait instead of doubling
    // the strikes.
    StopRoutine(supremacyRoutine_);
    supremacyRoutine_ = StartRoutine(SupremacyAttack());
}

void SupremacyFatalityControl::DeactivateAugment() {
    StopRoutine(supremacyRoutine_);
    supremacyRoutine_ = {};
}

void SupremacyFatalityControl::OnDestroy() {
    DeactivateAugment();
}

float SupremacyFatalityControl::GetHeroRange() const {
    const Weapon* const weapon = SupremacyHeroWeapon(heroController_.Get());
    // Without a weapon the search radius is 0, while GetHeroDamage still answers with
    // DefaultDamage.
    return weapon != nullptr ? weapon->GetWeaponRange() : 0.0f;
}

int SupremacyFatalityControl::GetHeroDamage() const {
    const Weapon* const weapon = SupremacyHeroWeapon(heroController_.Get());
    return weapon != nullptr ? weapon->Damage() : DefaultDamage;
}

int SupremacyFatalityControl::StrikeDamage(float weaponDamagePercent, int weaponDamage) {
    // The cast drops the fraction: 0.2 of 12 is 2.4 and gives 2, and 0.2 of 4 is 0.8 and gives 0.
    return static_cast<int>(weaponDamagePercent * static_cast<float>(weaponDamage));
}

engine::Routine SupremacyFatalityControl::SupremacyAttack() {
    while (initialized_) {
        // The wait comes first, so nothing is struck at the moment of activation.
        co_await engine::WaitForSeconds(supremacyFatalityConfig_->AttackInterval());
        Attack();
    }
    supremacyRoutine_ = {};
}

void SupremacyFatalityControl::Attack() {
    SupremacyFatalityEffectsControl* const effects = supremacyFatalityEffectsControl_.Get();
    if (effects == nullptr) {
        return;
    }
    // The centre is the position of this object, not one read from the hero.
    const engine::Vector2 center = GetTransform().Position().XY();
    // The damage is worked out once per attack, so every target is passed on with the same figure.
    const int damage = StrikeDamage(supremacyFatalityConfig_->WeaponDamagePercent(), GetHeroDamage());
    const std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(GetWorld(), center,
                                                                              GetHeroRange(), targetsCache_);
    if (!targets.empty()) {
        engine::Log::Info("Supremacy: an attack strikes " + std::to_string(targets.size()) +
                          (targets.size() == 1 ? " enemy" : " enemies") + " for " + std::to_string(damage) +
                          " each");
    }
    // The call is made for an empty target list too; only the log line above is skipped then.
    effects->ApplySupremacyEffect(targets, damage);
}

} // namespace vexium
