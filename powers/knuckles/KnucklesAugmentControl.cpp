/*
 * Strikes back at enemies whose melee attack reaches the hero. UpdateAugment works out a level's
 * damage and stores it; the listener that ActivateAugment registers and DeactivateAugment removes
 * deals the stored amount to the event's attacker and then starts the fist. InitializeAugment has
 * to run before UpdateAugment, because the base damage is asked for with the hero it looks up.
 */
#include "powers/knuckles/KnucklesAugmentControl.h"

#include "core/events/PubSubService.h"
#include "core/types/WorldTextType.h"
#include "enemies/shared/Damageable.h"
#include "hero/HeroController.h"
#include "hero/HeroGotEnemyMeleeDamageEvent.h"
#include "powers/augments/AugmentRules.h"
#include "powers/knuckles/KnucklesAugmentEffectControl.h"

#include <cmath>

namespace vexium {

void KnucklesAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    if (KnucklesAugmentEffectControl* const effect = knucklesAugmentEffectControl_.Get()) {
        effect->InitializeEffect(knucklesAugmentConfig_);
    }
    initialized_ = true;
}

void KnucklesAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const KnucklesConfigUnit* const unit =
        AugmentRules::LevelUnit(knucklesAugmentConfig_->Units(), augmentLevel);
    // A level without a unit leaves the damage of the last successful update in force, or 0 if
    // there was none.
    if (unit == nullptr) {
        return;
    }
    // Rounded down to whole damage: a modifier of 0.25 on a base damage of 30 gives 7.5, stored as
    // 7.
    knucklesDamageAmount_ = static_cast<int>(std::floor(
        unit->damageModifier * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()))));
}

void KnucklesAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<HeroGotEnemyMeleeDamageEvent>(
        this, &KnucklesAugmentControl::HandleGotHeroMeleeDamageEvent);
}

void KnucklesAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<HeroGotEnemyMeleeDamageEvent>(
        this, &KnucklesAugmentControl::HandleGotHeroMeleeDamageEvent);
}

void KnucklesAugmentControl::HandleGotHeroMeleeDamageEvent(const HeroGotEnemyMeleeDamageEvent& e) {
    Damageable* const attacker = e.EnemyDamageable();
    if (attacker == nullptr) {
        return;
    }
    attacker->TakeOuterDamage(knucklesDamageAmount_, "", WorldTextType::EnemyHit);
    // The damage is already dealt here, so a missing fist, or one that refuses to restart, costs
    // only the visual.
    if (KnucklesAugmentEffectControl* const effect = knucklesAugmentEffectControl_.Get()) {
        effect->AnimateKnuckles();
    }
}

} // namespace vexium
