/*
 * Turns one Supremacy attack into a series of lightning strikes. ApplySupremacyEffect starts a
 * routine that hits one target after another with a random pause between them. Each strike shows a
 * pooled bolt and queues a delayed call, which later applies the slow and the damage and gives the
 * bolt back. The routine and the delayed calls run independently, so stopping the routine leaves
 * the strikes already queued to land. OnDestroy has to end both.
 */
#include "powers/supremacy/SupremacyFatalityEffectsControl.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "powers/supremacy/SupremacyLightningAnimation.h"

namespace vexium {

void SupremacyFatalityEffectsControl::Initialize(std::shared_ptr<const SupremacyFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    if (config != nullptr) {
        supremacyFatalityConfig_ = std::move(config);
    }
    initialized_ = true;
}

void SupremacyFatalityEffectsControl::ApplySupremacyEffect(
    const std::vector<EnemyDamageable*>& enemiesToApply, int damage) {
    supremacyDamage_ = damage;
    std::vector<StrikeTarget> targets;
    targets.reserve(enemiesToApply.size());
    for (EnemyDamageable* const enemy : enemiesToApply) {
        if (enemy != nullptr) {
            // The life number is recorded now, so that ApplyStrikeEffect can tell this life from a
            // later one of the same pooled object.
            targets.push_back({engine::Ref<EnemyDamageable>(enemy), enemy->LifeNumber()});
        }
    }
    // Stopping the old routine drops its unreached targets, while its queued strikes still land
    // through their own delayed calls.
    StopRoutine(spawnSupremacyRoutine_);
    spawnSupremacyRoutine_ = StartRoutine(SpawnSupremacy(std::move(targets)));
}

// Takes the targets by value because the routine outlives the call that starts it. The pause also
// follows the last target and targets that are gone, so three targets mean three pauses.
engine::Routine SupremacyFatalityEffectsControl::SpawnSupremacy(std::vector<StrikeTarget> targets) {
    for (const StrikeTarget& target : targets) {
        StrikeEnemy(target);
        co_await engine::WaitForSeconds(supremacyFatalityConfig_->GetRandomSpawnDelay(GetWorld().Rng()));
    }
    spawnSupremacyRoutine_ = {};
}

void SupremacyFatalityEffectsControl::StrikeEnemy(const StrikeTarget& target) {
    const EnemyDamageable* const enemy = target.enemy.Get();
    if (enemy == nullptr) {
        return;
    }
    PendingStrike strike;
    if (SupremacyLightningAnimation* const lightning =
            PoolingService::GetObject<SupremacyLightningAnimation>(lightningAnimationTemplate_)) {
        const engine::Vector3 at = enemy->GetTransform().Position();
        lightning->GetTransform().SetPosition({at.x, at.y, 0.0f});
        lightning->GetGameObject().SetActive(true);
        lightning->PlayAnimation();
        // Without a bolt this reference stays empty, but the strike is still queued, as each
        // landing call removes one entry.
        strike.lightning = lightning;
    }
    const engine::Ref<SupremacyFatalityEffectsControl> self(this);
    // Real time: a strike already under way still lands while the game is paused.
    strike.delay = GetWorld().Tweens().DelayedCall(
        supremacyFatalityConfig_->SupremacyAnimationTime(),
        [self, target] {
            if (SupremacyFatalityEffectsControl* const control = self.Get()) {
                control->ApplyStrikeEffect(target);
            }
        },
        true);
    pendingStrikes_.push_back(std::move(strike));
}

// Lands one strike. The enemy's state decides only whether the slow and the damage apply; the
// queue entry is removed either way, so a bolt whose enemy died still returns to its pool.
void SupremacyFatalityEffectsControl::ApplyStrikeEffect(const StrikeTarget& target) {
    EnemyDamageable* const enemy = target.enemy.Get();
    // The enemy may have died, or died and come back from its pool as another life, since its bolt.
    if (enemy != nullptr && enemy->GetGameObject().ActiveInHierarchy() && !enemy->IsDead() &&
        enemy->LifeNumber() == target.lifeNumber) {
        // An enemy without an effects control skips the slow but still takes the damage.
        if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
            effects->AddEffect(EffectType::SupremacySlow, supremacyFatalityConfig_->SlowMovementModifier(),
                               supremacyFatalityConfig_->SlowMotionLength());
        }
        enemy->TakeOuterDamage(supremacyDamage_, "", WorldTextType::EnemyHit);
    }
    if (pendingStrikes_.empty()) {
        return;
    }
    // With equal delays the front entry belongs to this call: if A was queued before B, the first
    // landing removes A and the second removes B.
    PendingStrike strike = std::move(pendingStrikes_.front());
    pendingStrikes_.pop_front();
    strike.delay.Kill();
    if (SupremacyLightningAnimation* const lightning = strike.lightning.Get()) {
        PoolingService::ReturnObject(*lightning);
    }
}

void SupremacyFatalityEffectsControl::OnDestroy() {
    // The routine stops first, so that no new strike joins the queue while it is being emptied.
    StopRoutine(spawnSupremacyRoutine_);
    spawnSupremacyRoutine_ = {};
    for (PendingStrike& strike : pendingStrikes_) {
        strike.delay.Kill();
        if (SupremacyLightningAnimation* const lightning = strike.lightning.Get()) {
            // Bolts still showing are destroyed rather than returned, because their pool goes too,
            // right after the queue is cleared.
            GetWorld().Destroy(lightning->GetGameObject());
        }
    }
    pendingStrikes_.clear();
    PoolingService::DestroyPool(lightningAnimationTemplate_);
}

} // namespace vexium
