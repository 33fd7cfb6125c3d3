/*
 * Gives projectile hits a chance to kill ordinary enemies while the augment is active.
 * UpdateAugment stores the level's chance, and the hit handler, registered between activation and
 * deactivation, tests it against the world's random generator.
 */
#include "powers/headshot/HeadshotAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentRules.h"

#include <limits>

namespace vexium {

void HeadshotAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    // The lookup gives a null pointer when the level has no entry; the former chance then stays,
    // which is 0 before the first successful update.
    if (const float* const chance = AugmentRules::LevelUnit(headshotAugmentConfig_->Units(), augmentLevel)) {
        headshotChance_ = *chance;
    }
}

void HeadshotAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &HeadshotAugmentControl::HandleEnemyGotHeroDamage);
}

void HeadshotAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &HeadshotAugmentControl::HandleEnemyGotHeroDamage);
}

void HeadshotAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    auto* const enemy = dynamic_cast<EnemyDamageable*>(e.EnemyDamageable());
    // The null test has to come first, as the others call through the pointer. Spared enemies
    // leave here, before the chance is tested for them.
    if (enemy == nullptr || enemy->IsBoss() || enemy->IsMiniBoss() || enemy->IsElite() ||
        enemy->UnavailableToKillByEvents()) {
        return;
    }
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), headshotChance_)) {
        return;
    }
    // The kill goes through the enemy's effects control, so an enemy without one is left unharmed
    // by this augment.
    if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
        // A one-time damage without limit: the enemy dies whatever its health.
        effects->AddEffect(EffectType::Headshot, std::numeric_limits<float>::infinity(), 0.0f);
    }
}

} // namespace vexium
