/*
 * Gives projectile hits a chance to freeze the enemy they strike. UpdateAugment copies the level's
 * chance and duration into the control, and the hit listener, registered by activation and removed
 * by deactivation, reads them when a hit comes in. Both are zero until a level has been applied.
 */
#include "powers/icerounds/IceRoundsAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentRules.h"

namespace vexium {

void IceRoundsAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const IceRoundsConfigUnit* const unit =
        AugmentRules::LevelUnit(iceRoundsAugmentConfig_->Units(), augmentLevel);
    // Without a unit for the level, the numbers applied before stay in force.
    if (unit == nullptr) {
        return;
    }
    stunDuration_ = unit->stunDuration;
    freezeChance_ = unit->activationChance;
}

void IceRoundsAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &IceRoundsAugmentControl::HandleEnemyGotHeroDamage);
}

void IceRoundsAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &IceRoundsAugmentControl::HandleEnemyGotHeroDamage);
}

void IceRoundsAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    auto* const enemy = dynamic_cast<EnemyDamageable*>(e.EnemyDamageable());
    // A null or non-enemy damageable fails the cast, so it is dropped before the boss test touches
    // it.
    if (enemy == nullptr || (enemy->BossMiniBossEnemy() && !iceRoundsAugmentConfig_->BossesApply())) {
        return;
    }
    // Rolled after the filters, so an exempt boss costs no roll.
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), freezeChance_)) {
        return;
    }
    if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
        effects->AddEffect(EffectType::Freeze, 1.0f, stunDuration_);
    }
}

} // namespace vexium
