/*
 * Turns the augment's level and the run's active augments into three settings, a mode flag, a
 * target count and a damage value, and hands them to the bullets control. Levels and collection
 * changes arrive separately, and both paths end in PassParameters. While the listeners are
 * registered, hero projectile spawns and hits are forwarded to the same bullets control.
 * InitializeAugment has to come before UpdateAugment, because the damage is worked out from the
 * hero it stores.
 */
#include "powers/penetrate/PenetrateAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "hero/HeroController.h"
#include "powers/augments/ActiveAugmentsCollectionChangedEvent.h"
#include "powers/augments/AugmentRules.h"
#include "powers/penetrate/PenetrateAugmentBulletsControl.h"
#include "rewards/GetActiveAugmentsCollectionEvent.h"
#include "weapons/HeroProjectileSpawnEvent.h"

#include <algorithm>

namespace vexium {

void PenetrateAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    if (PenetrateAugmentBulletsControl* const bullets = penetrateAugmentBulletsControl_.Get()) {
        bullets->Initialize(heroController_.Get());
    }
    initialized_ = true;
}

void PenetrateAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const PenetrateConfigUnit* const unit =
        AugmentRules::LevelUnit(penetrateAugmentConfig_->Units(), augmentLevel);
    // A level without a unit leaves the previous target count and damage in force, and nothing is
    // sent on.
    if (unit == nullptr) {
        return;
    }
    penetrateTargetsAmount_ = unit->penetrateTargets;
    // The percent is used as a plain factor and the cast drops the fraction: 0.5 with a base
    // damage of 25 gives 12.5, stored as 12. The base damage is read only here, so a later change
    // to it counts from the next level update.
    penetrateDamage_ =
        static_cast<int>(unit->penetrateDamagePercent *
                         static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get())));
    PassParameters();
}

void PenetrateAugmentControl::ActivateAugment() {
    // The change listener below hears only what is published after it is registered, so the
    // augments already in the run are asked for here.
    PubSubService::Publish(
        GetActiveAugmentsCollectionEvent([this](const std::vector<AugmentType>& activeAugments) {
            RefreshAugmentsCollection(activeAugments);
        }));
    PubSubService::RegisterListener<ActiveAugmentsCollectionChangedEvent>(
        this, &PenetrateAugmentControl::HandleActiveAugmentsCollectionChangedEvent);
    PubSubService::RegisterListener<HeroProjectileDealtDamageEvent>(
        this, &PenetrateAugmentControl::HandleHeroDealtDamageEvent);
    PubSubService::RegisterListener<HeroProjectileSpawnEvent>(
        this, &PenetrateAugmentControl::HandleHeroProjectileSpawn);
}

void PenetrateAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<ActiveAugmentsCollectionChangedEvent>(
        this, &PenetrateAugmentControl::HandleActiveAugmentsCollectionChangedEvent);
    PubSubService::UnregisterListener<HeroProjectileDealtDamageEvent>(
        this, &PenetrateAugmentControl::HandleHeroDealtDamageEvent);
    PubSubService::UnregisterListener<HeroProjectileSpawnEvent>(
        this, &PenetrateAugmentControl::HandleHeroProjectileSpawn);
}

void PenetrateAugmentControl::RefreshAugmentsCollection(const std::vector<AugmentType>& activeAugments) {
    // Worked out afresh from the whole list each time, so the mode also switches off again when
    // Ricochet is no longer in it.
    useDuplicateBulletsMode_ = std::find(activeAugments.begin(), activeAugments.end(),
                                         AugmentType::Ricochet) != activeAugments.end();
    PassParameters();
}

void PenetrateAugmentControl::HandleActiveAugmentsCollectionChangedEvent(
    const ActiveAugmentsCollectionChangedEvent& e) {
    RefreshAugmentsCollection(e.ActiveAugments());
}

// Sends all three values together, so whichever path calls it repeats the last known values of the
// other. If the collection comes before the first level, the bullets control gets 0 targets and 0
// damage until UpdateAugment runs.
void PenetrateAugmentControl::PassParameters() {
    if (PenetrateAugmentBulletsControl* const bullets = penetrateAugmentBulletsControl_.Get()) {
        bullets->ChangePenetrateParameters(useDuplicateBulletsMode_, penetrateTargetsAmount_,
                                           penetrateDamage_);
    }
}

void PenetrateAugmentControl::HandleHeroProjectileSpawn(const HeroProjectileSpawnEvent& e) {
    ProjectileController* const projectile = e.HeroProjectile();
    PenetrateAugmentBulletsControl* const bullets = penetrateAugmentBulletsControl_.Get();
    if (projectile != nullptr && bullets != nullptr) {
        bullets->AddSpawnedProjectile(*projectile, e.OuterSpawnBy());
    }
}

void PenetrateAugmentControl::HandleHeroDealtDamageEvent(const HeroProjectileDealtDamageEvent& e) {
    ProjectileController* const projectile = e.ProjectileController();
    const EnemyDamageable* const enemy = e.AttachedEnemyDamageable();
    PenetrateAugmentBulletsControl* const bullets = penetrateAugmentBulletsControl_.Get();
    // The bullets control takes references, so a hit that lacks its projectile or its enemy is
    // dropped here.
    if (projectile != nullptr && enemy != nullptr && bullets != nullptr) {
        bullets->HandleProjectileDamage(*projectile, *enemy);
    }
}

} // namespace vexium
