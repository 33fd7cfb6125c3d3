/*
 * Runs the damaging side of a rampage. A reload from empty starts the look, makes the hero
 * invincible and starts a routine that sets off explosions tick by tick until its timer reaches
 * the rampage time; EndRampage then announces the end and lifts the invincibility. A reload during
 * a rampage only sets the timer back, and the running routine carries on from zero. The look keeps
 * its own countdown, so the two need not end at the same moment.
 */
#include "powers/rampage/RampageFatalityControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "powers/augments/AugmentRules.h"
#include "powers/rampage/RampageFatalityAnimatorControl.h"
#include "powers/rampage/RampageFatalityEffectsControl.h"
#include "powers/rampage/RampageFatalityStateChangedEvent.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"

#include <vector>

namespace vexium {

void RampageFatalityControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    HeroController* const hero = AugmentRules::ActiveHero();
    heroController_.Reset(hero);
    // Without an active hero both references stay empty; the users of heroDamageable_ check for
    // that, and the rampage then runs without invincibility.
    heroDamageable_.Reset(hero != nullptr ? hero->AttachedHeroDamageable() : nullptr);
    if (RampageFatalityEffectsControl* const effects = rampageFatalityEffectsControl_.Get()) {
        effects->Initialize(rampageFatalityConfig_);
    }
    if (RampageFatalityAnimatorControl* const look = rampageFatalityAnimatorControl_.Get()) {
        look->Initialize(rampageFatalityConfig_, hero != nullptr ? hero->ModelVisualEffects() : nullptr);
    }
    initialized_ = true;
}

void RampageFatalityControl::ActivateAugment() {
    PubSubService::RegisterListener<CharacterFromEmptyReloadEvent>(
        this, &RampageFatalityControl::HandleCharacterReload);
}

void RampageFatalityControl::DeactivateAugment() {
    StopRoutine(rampageRoutine_);
    rampageRoutine_ = {};
    // Cleared so that the first reload after a new activation starts a routine instead of relying
    // on one that was stopped.
    rampageActivated_ = false;
    rampageTimer_ = 0.0f;
    PubSubService::UnregisterListener<CharacterFromEmptyReloadEvent>(
        this, &RampageFatalityControl::HandleCharacterReload);
}

void RampageFatalityControl::OnDestroy() {
    DeactivateAugment();
}

void RampageFatalityControl::HandleCharacterReload(const CharacterFromEmptyReloadEvent& /*e*/) {
    if (RampageFatalityAnimatorControl* const look = rampageFatalityAnimatorControl_.Get()) {
        look->AnimateRampage();
    }
    rampageTimer_ = 0.0f;
    if (HeroDamageable* const damageable = heroDamageable_.Get()) {
        damageable->ChangeOuterInvincible(true);
    }
    // Only one routine may run: a second would double the explosions and advance the shared timer
    // twice per tick.
    if (!rampageActivated_) {
        StopRoutine(rampageRoutine_);
        rampageRoutine_ = StartRoutine(RampageRoutine());
    }
    PubSubService::Publish(RampageFatalityStateChangedEvent(true));
    rampageActivated_ = true;
}

engine::Routine RampageFatalityControl::RampageRoutine() {
    while (rampageTimer_ < rampageFatalityConfig_->RampageTime()) {
        // The wait comes first, so the first explosions follow the reload by one tick.
        co_await engine::WaitForSeconds(rampageFatalityConfig_->ExplosionCheckTick());
        ExplodeNearEnemies();
        // Adds the nominal tick, not measured time, so the length is rounded up to whole ticks: 5
        // seconds at 0.15 takes 34 ticks, about 5.1 seconds, since 33 reach only 4.95.
        rampageTimer_ += rampageFatalityConfig_->ExplosionCheckTick();
    }
    rampageRoutine_ = {};
    EndRampage();
}

void RampageFatalityControl::EndRampage() {
    PubSubService::Publish(RampageFatalityStateChangedEvent(false));
    rampageActivated_ = false;
    if (HeroDamageable* const damageable = heroDamageable_.Get()) {
        damageable->ChangeOuterInvincible(false);
    }
}

void RampageFatalityControl::ExplodeNearEnemies() {
    RampageFatalityEffectsControl* const effects = rampageFatalityEffectsControl_.Get();
    if (effects == nullptr) {
        return;
    }
    const std::vector<EnemyDamageable*> near =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), GetTransform().Position().XY(), rampageFatalityConfig_->FromPlayerExplosionRange(),
            targetsCache_);
    // Every exploding enemy's place is taken before the first blast, which may kill the others.
    std::vector<engine::Vector2> centres;
    centres.reserve(near.size());
    for (const EnemyDamageable* const enemy : near) {
        centres.push_back(enemy->GetTransform().Position().XY());
    }
    // From here on only the copied places are used, not the enemy pointers. Each centre gets its
    // own blast, so two enemies within reach of each other can both be struck twice, for 150 each
    // time with the default tuning.
    for (const engine::Vector2 centre : centres) {
        effects->SpawnExplosion(centre, rampageFatalityConfig_->ExplosionDamage());
    }
}

} // namespace vexium
