/*
 * Turns augment levels and hero bullet events into calls on the bullets control, which does the
 * bouncing. Initialization hands over the config, an update hands over the level's limit and
 * damage share, and activation starts the flow of spawn and damage events. The bullets control is
 * looked up again on each use, and when it is absent the step is skipped.
 */
#include "powers/ricochet/RicochetAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "powers/augments/AugmentRules.h"
#include "powers/ricochet/RicochetAugmentBulletsControl.h"
#include "weapons/HeroProjectileSpawnEvent.h"

namespace vexium {

// The config and the bullets control must be set before this runs: the flag is raised even without
// a bullets control, so a later call would not initialize one.
void RicochetAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    if (RicochetAugmentBulletsControl* const bullets = ricochetAugmentBulletsControl_.Get()) {
        bullets->InitializeControl(ricochetAugmentConfig_);
    }
    initialized_ = true;
}

void RicochetAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const RicochetAugmentUnit* const unit =
        AugmentRules::LevelUnit(ricochetAugmentConfig_->Units(), augmentLevel);
    // With no unit for the level, the previous values stay in force here and in the bullets
    // control.
    if (unit == nullptr) {
        return;
    }
    ricochetEnemiesAmount_ = unit->targetsAmount;
    ricochetDamageModifier_ = unit->damageModifier;
    if (RicochetAugmentBulletsControl* const bullets = ricochetAugmentBulletsControl_.Get()) {
        bullets->ChangeRicochetParameters(ricochetEnemiesAmount_, ricochetDamageModifier_);
    }
}

void RicochetAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<HeroProjectileDealtDamageEvent>(
        this, &RicochetAugmentControl::HandleProjectileDealtDamage);
    PubSubService::RegisterListener<HeroProjectileSpawnEvent>(
        this, &RicochetAugmentControl::HandleHeroProjectileSpawn);
}

// Bullets already marked keep their mark and count, but their hits no longer arrive through this
// class, so it starts no further bounces for them.
void RicochetAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<HeroProjectileDealtDamageEvent>(
        this, &RicochetAugmentControl::HandleProjectileDealtDamage);
    PubSubService::UnregisterListener<HeroProjectileSpawnEvent>(
        this, &RicochetAugmentControl::HandleHeroProjectileSpawn);
}

void RicochetAugmentControl::HandleHeroProjectileSpawn(const HeroProjectileSpawnEvent& e) {
    ProjectileController* const projectile = e.HeroProjectile();
    RicochetAugmentBulletsControl* const bullets = ricochetAugmentBulletsControl_.Get();
    if (projectile == nullptr || bullets == nullptr) {
        return;
    }
    // Bullets spawned by another augment are left out, so Ricochet does not take control of them.
    if (e.OuterSpawnBy() == AugmentType::None || e.OuterSpawnBy() == AugmentType::Ricochet) {
        bullets->AddSpawnedProjectile(*projectile);
    }
}

void RicochetAugmentControl::HandleProjectileDealtDamage(const HeroProjectileDealtDamageEvent& e) {
    ProjectileController* const projectile = e.ProjectileController();
    const EnemyDamageable* const enemy = e.AttachedEnemyDamageable();
    RicochetAugmentBulletsControl* const bullets = ricochetAugmentBulletsControl_.Get();
    if (projectile != nullptr && enemy != nullptr && bullets != nullptr) {
        bullets->HandleProjectileDamage(*projectile, *enemy);
    }
}

} // namespace vexium
