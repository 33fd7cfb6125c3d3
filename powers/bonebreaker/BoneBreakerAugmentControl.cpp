/*
 * Turns projectile hits into a chance of a timed slow. UpdateAugment copies one level's strength
 * and chance into fields, and the handler that ActivateAugment registers reads those fields on
 * each hit. A new level therefore counts from the next hit, with no need to register again.
 */
#include "powers/bonebreaker/BoneBreakerAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentRules.h"

namespace vexium {

void BoneBreakerAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const BoneBreakerConfigUnit* const unit = AugmentRules::LevelUnit(breakerConfig_->Units(), augmentLevel);
    // Without a unit for the level, the earlier strength and chance stay in force.
    if (unit == nullptr) {
        return;
    }
    slowEffect_ = unit->slowEffect;
    slowChance_ = unit->slowChance;
}

void BoneBreakerAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &BoneBreakerAugmentControl::HandleEnemyGotHeroDamage);
}

void BoneBreakerAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &BoneBreakerAugmentControl::HandleEnemyGotHeroDamage);
}

void BoneBreakerAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    auto* const enemy = dynamic_cast<EnemyDamageable*>(e.EnemyDamageable());
    // The cast is tested first, so a hit on anything but an EnemyDamageable costs no random roll.
    if (enemy == nullptr || !AugmentRules::ChanceProcs(GetWorld().Rng(), slowChance_)) {
        return;
    }
    if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
        effects->AddEffect(EffectType::BoneBreakerSlow, slowEffect_, breakerConfig_->SlowDuration());
    }
}

} // namespace vexium
