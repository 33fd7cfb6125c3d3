/*
 * Turns projectile hits into burns while the augment is active. UpdateAugment works out the burn's
 * total damage and its chance from the level's unit and the hero's base damage; the hit handler
 * then reads both stored values. InitializeAugment has to run before UpdateAugment, which takes
 * the base damage from the hero found there.
 */
#include "powers/firedamage/FireDamageAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"

namespace vexium {

void FireDamageAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_ = AugmentRules::ActiveHero();
    initialized_ = true;
}

void FireDamageAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const FireDamageAugmentUnit* const unit =
        AugmentRules::LevelUnit(fireDamageConfig_->Units(), augmentLevel);
    // A level without a unit leaves the damage and chance of the last valid level in force.
    if (unit == nullptr) {
        return;
    }
    // Worked out here and then kept, so a later change of the base damage counts from the next
    // update. A modifier of 0.5 and a base damage of 40 give a burn of 20.
    damageAmount_ = unit->weaponDamageModifier *
                    static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()));
    activateChance_ = unit->fireDamageChance;
}

void FireDamageAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &FireDamageAugmentControl::HandleEnemyGotHeroDamage);
}

void FireDamageAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &FireDamageAugmentControl::HandleEnemyGotHeroDamage);
}

void FireDamageAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    auto* const enemy = dynamic_cast<EnemyDamageable*>(e.EnemyDamageable());
    if (enemy == nullptr || !AugmentRules::ChanceProcs(GetWorld().Rng(), activateChance_)) {
        return;
    }
    if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
        const float duration = fireDamageConfig_->Duration();
        // The effect takes the damage of one tick, not of the whole burn, so the total is split
        // over the duration first.
        effects->AddEffect(EffectType::Flaming,
                           static_cast<float>(FireDamageConfigSo::TickDamage(duration, damageAmount_)),
                           duration);
    }
}

} // namespace vexium
