/*
 * Carries venom from one enemy's death to damage over an area. A death that passes the checks
 * sends pooled splashes to enemies nearby, the callback of a landed splash puts the effect on its
 * target, and each ApplyToxicVenomEffectEvent hurts the enemies round its carrier.
 * InitializeAugment takes the hero whose base damage UpdateAugment needs, and UpdateAugment sets
 * the chance and damage the handlers read, so they run in that order. The handlers are registered
 * by ActivateAugment and removed by DeactivateAugment, while the list of splashes in flight lets
 * OnDisable clear up.
 */
#include "powers/toxicvenom/ToxicVenomAugmentControl.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/events/ApplyToxicVenomEffectEvent.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/toxicvenom/ToxicVenomSplash.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexium {

namespace {

// Below this a splash has no direction to face.
constexpr float kVenomDirectionEpsilon = 0.00001f;

} // namespace

// Only the first call looks up the active hero; later calls keep the ref already taken.
void ToxicVenomAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

// An effect of 5 s has 10 ticks, so 25 damage gives 2.5 and rounds to 2, while 35 gives 3.5 and
// rounds to 4. A total of 3 gives 0.3, which is raised to 1, so the ticks together can deal more
// than the total.
int ToxicVenomAugmentControl::PerTickDamage(float toxicDamage, float effectTime) {
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float ticks = std::nearbyint(2.0f * effectTime);
    // A time of 0.25 s gives 0.5, which rounds to 0 ticks; leaving here avoids dividing by zero.
    if (ticks <= 0.0f) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::nearbyint(toxicDamage / ticks)));
}

void ToxicVenomAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const ToxicVenomConfigUnit* const unit =
        AugmentRules::LevelUnit(toxicVenomConfig_->Units(), augmentLevel);
    // Without a unit for this level the former chance and damage stay in force; before any
    // successful update these are all 0.
    if (unit == nullptr) {
        return;
    }
    procChance_ = unit->procChance;
    // The total stays a float and is rounded only when split into ticks. With a base damage of 200
    // and a share of 0.1 it is 20, or 2 per tick over 5 s.
    toxicDamage_ =
        unit->hpDamagePercent * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()));
    perTickToxicDamage_ = PerTickDamage(toxicDamage_, toxicVenomConfig_->EffectTime());
}

void ToxicVenomAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<EnemyDiedEvent>(this, &ToxicVenomAugmentControl::HandleEnemyDied);
    PubSubService::RegisterListener<ApplyToxicVenomEffectEvent>(this,
                                                                &ToxicVenomAugmentControl::HandleToxicEffect);
}

// Splashes already flying are not stopped here, so one that lands later can still apply its
// effect; OnDisable is what removes them.
void ToxicVenomAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<EnemyDiedEvent>(this, &ToxicVenomAugmentControl::HandleEnemyDied);
    PubSubService::UnregisterListener<ApplyToxicVenomEffectEvent>(
        this, &ToxicVenomAugmentControl::HandleToxicEffect);
}

// Returns indexes into the given positions, not the positions themselves. For distances 3, 1 and 2
// with an amount of 2 the result is 1, 2; with an amount of 3 nothing is sorted and it is 0, 1, 2.
// A negative amount counts as 0 and chooses nobody.
std::vector<std::size_t>
ToxicVenomAugmentControl::ChooseTargets(const std::vector<engine::Vector2>& positions, engine::Vector2 centre,
                                        int amount) {
    std::vector<std::size_t> chosen(positions.size());
    std::iota(chosen.begin(), chosen.end(), std::size_t{0});
    const std::size_t keep = static_cast<std::size_t>(std::max(0, amount));
    if (chosen.size() <= keep) {
        return chosen;
    }
    // Squared distances sort the same way as distances and need no square root.
    std::stable_sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
        return (positions[a] - centre).SqrMagnitude() < (positions[b] - centre).SqrMagnitude();
    });
    chosen.resize(keep);
    return chosen;
}

void ToxicVenomAugmentControl::HandleEnemyDied(const EnemyDiedEvent& e) {
    if (e.EnemyDeathReasonType() != EnemyDeathReasonType::Simple) {
        return;
    }
    // The chance is rolled once per death, not once per target, and only for deaths of the Simple
    // kind.
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), procChance_)) {
        return;
    }
    const EnemyDamageable* const corpse = e.DiedEnemyDamageable();
    if (corpse == nullptr) {
        return;
    }
    const engine::Vector2 centre = corpse->GetTransform().Position().XY();
    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), centre, toxicVenomConfig_->SplashRadius(), enemiesTargetsCache_);
    // Kept parallel to the found enemies, so one chosen index picks both an enemy and its
    // position.
    std::vector<engine::Vector2> positions;
    positions.reserve(found.size());
    for (const EnemyDamageable* const enemy : found) {
        positions.push_back(enemy->GetTransform().Position().XY());
    }
    for (const std::size_t index : ChooseTargets(positions, centre, toxicVenomConfig_->TargetsAmount())) {
        EnemyDamageable* const target = found[index];
        // A corpse that the search still finds takes up one of the chosen places and is passed
        // over here, so fewer splashes than the configured amount may fly.
        if (target == corpse || !splashTemplate_) {
            continue;
        }
        ToxicVenomSplash* const splash = PoolingService::GetObject<ToxicVenomSplash>(splashTemplate_);
        if (splash == nullptr) {
            continue;
        }
        // An offset too short to normalise gives a zero direction, and the splash then keeps the
        // rotation it already has.
        const engine::Vector2 offset = positions[index] - centre;
        const engine::Vector2 direction =
            offset.Magnitude() < kVenomDirectionEpsilon ? engine::Vector2{} : offset.Normalized();
        // The splash must stand at the corpse before its flight starts, because the tween moves it
        // from wherever it is.
        splash->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        if (direction.SqrMagnitude() > 0.0f) {
            splash->GetTransform().SetUp({direction.x, direction.y, 0.0f});
        }
        splash->GetGameObject().SetActive(true);
        // Listed before the flight starts, so that the arrival callback has an entry to remove.
        spawnedVenomSplashes_.emplace_back(*splash);
        // The callback holds a ref instead of a bare pointer, because this control may be
        // destroyed while the splash is still flying.
        const engine::Ref<ToxicVenomAugmentControl> self(*this);
        splash->AnimateSplash(*target, *toxicVenomConfig_,
                              toxicVenomConfig_->GetRandomDelay(GetWorld().Rng()),
                              [self](ToxicVenomSplash& landed) {
                                  if (ToxicVenomAugmentControl* const control = self.Get()) {
                                      control->HandleToxicVenomAnimationFinished(landed);
                                  }
                              });
    }
}

void ToxicVenomAugmentControl::HandleToxicVenomAnimationFinished(ToxicVenomSplash& splash) {
    std::erase_if(spawnedVenomSplashes_,
                  [&splash](const engine::Ref<ToxicVenomSplash>& flying) { return flying.Get() == &splash; });
    // The splash is asked about its target before it goes back to the pool, since from then on it
    // may be reset or handed out again. Nothing below touches it.
    const bool landsOnItsTarget = splash.TargetStillInAimedLife();
    EnemyDamageable* const target = splash.EnemyTarget();
    PoolingService::ReturnObject(splash);
    if (!landsOnItsTarget || target == nullptr) {
        return;
    }
    // The tick damage is read on landing, so a level change during the flight already counts. A
    // target without an effects control is left unpoisoned.
    if (EnemyEffectsControl* const effects = target->EffectsControl()) {
        effects->AddEffect(EffectType::ToxicVenom, static_cast<float>(perTickToxicDamage_),
                           toxicVenomConfig_->EffectTime());
    }
}

// Uses the control's current tick damage for everyone in the radius. Unlike the corpse in
// HandleEnemyDied, the carrier is not left out of the victims.
void ToxicVenomAugmentControl::HandleToxicEffect(const ApplyToxicVenomEffectEvent& e) {
    const EnemyDamageable* const carrier = e.TargetEnemy();
    if (carrier == nullptr) {
        return;
    }
    const std::vector<EnemyDamageable*> victims =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), carrier->GetTransform().Position().XY(), toxicVenomConfig_->ToxicEffectRadius(),
            enemiesOnEffectCache_);
    // A kill inside the loop may take another victim's object away; the refs tell which are left.
    const std::vector<engine::Ref<EnemyDamageable>> struck(victims.begin(), victims.end());
    for (const engine::Ref<EnemyDamageable>& victim : struck) {
        if (EnemyDamageable* const enemy = victim.Get()) {
            enemy->TakeOuterDamage(perTickToxicDamage_, "", WorldTextType::Toxic);
        }
    }
}

// Splashes still active are destroyed instead of returned, as their pool is destroyed right after.
// Entries whose object is gone or inactive need no work and are dropped with the list.
void ToxicVenomAugmentControl::OnDisable() {
    for (const engine::Ref<ToxicVenomSplash>& flying : spawnedVenomSplashes_) {
        if (ToxicVenomSplash* const splash = flying.Get();
            splash != nullptr && splash->GetGameObject().ActiveSelf()) {
            GetWorld().Destroy(splash->GetGameObject());
        }
    }
    spawnedVenomSplashes_.clear();
    if (splashTemplate_) {
        PoolingService::DestroyPool(splashTemplate_);
    }
}

} // namespace vexium
