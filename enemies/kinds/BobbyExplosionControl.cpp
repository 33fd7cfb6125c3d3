/*
 * Carries out one blast for a Bobby or a hump. Explode marks the control busy and starts
 * ExplosionRoutine, which waits, shows a pooled visual and then calls HandleExplosion for the
 * damage, followed by the caller's callback. explosionProcess_ stays true until the visual has
 * finished and DeactivateExplosion returns it to its pool, so the callback arrives while the
 * control is still busy. The hero is reached through the run context; without one, only enemies
 * are hurt.
 */
#include "enemies/kinds/BobbyExplosionControl.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/kinds/BobbyExplosionVisual.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vexium {

void BobbyExplosionControl::SetParts(EnemyDamageable* enemyDamageable,
                                     PoolTemplateRef explosionVisualPrefab) {
    enemyDamageable_.Reset(enemyDamageable);
    explosionVisualPrefab_ = std::move(explosionVisualPrefab);
}

void BobbyExplosionControl::Explode(engine::Vector2 explodePos, float explodeDelay, float explodeRadius,
                                    float explodeDamage, CompleteCallback completeCallback) {
    // A request made while busy is refused on the spot: the callback gets false before Explode
    // returns, and the blast under way is not disturbed.
    if (explosionProcess_) {
        if (completeCallback) {
            completeCallback(false);
        }
        return;
    }
    explosionProcess_ = true;
    StopRoutine(explosionRoutine_);
    explosionRoutine_ = StartRoutine(ExplosionRoutine(
        explodePos, explodeDelay,
        [this, explodePos, explodeRadius, explodeDamage, completeCallback = std::move(completeCallback)] {
            HandleExplosion(explodePos, explodeRadius, explodeDamage);
            if (completeCallback) {
                completeCallback(true);
            }
        }));
}

engine::Routine BobbyExplosionControl::ExplosionRoutine(engine::Vector2 position, float delay,
                                                        std::function<void()> blast) {
    // Two separate waits rather than an if/else of them: clang 14's optimiser crashed splitting
    // this coroutine in that form.
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    }
    // Even a delay of 0 waits one frame, so the blast comes after Explode has returned and
    // explosionRoutine_ has been assigned.
    if (delay <= 0.0f) {
        co_await engine::NextFrame();
    }
    explosionRoutine_ = {};
    BobbyExplosionVisual* const visual =
        PoolingService::GetObject<BobbyExplosionVisual>(explosionVisualPrefab_);
    if (visual != nullptr) {
        visual->GetTransform().SetPositionAndRotation(engine::Vector3{position.x, position.y, 0.0f},
                                                      engine::Quaternion::Identity());
        visual->GetGameObject().SetActive(true);
        // The control may be gone (a hump back in its pool, the run's objects cleared) by the time
        // the blast has been shown: the blast then goes back to its pool by itself.
        visual->AnimateExplosion(
            [control = engine::Ref<BobbyExplosionControl>(this)](BobbyExplosionVisual& shown) {
                if (BobbyExplosionControl* const owner = control.Get()) {
                    owner->DeactivateExplosion(shown);
                } else {
                    PoolingService::ReturnObject(shown);
                }
            });
    } else {
        // Nothing to show, so nothing to wait for.
        explosionProcess_ = false;
    }
    // Damage lands as the visual starts, not when it ends. This comes last because the callback
    // may finish off the owner, as Bobby's does by calling ApplyDeath.
    blast();
}

void BobbyExplosionControl::DeactivateExplosion(BobbyExplosionVisual& visual) {
    PoolingService::ReturnObject(visual);
    explosionProcess_ = false;
}

void BobbyExplosionControl::HandleExplosion(engine::Vector2 position, float radius, float damage) {
    std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(GetWorld(), position, radius,
                                                                              explosionOverlapResults_);
    // The exploding Bobby is left out of its own damage; its death comes from ApplyDeath in the
    // completion callback. A hump has no enemy set, so nothing is left out.
    if (const EnemyDamageable* const own = enemyDamageable_.Get()) {
        const auto found = std::find(targets.begin(), targets.end(), own);
        if (found != targets.end()) {
            targets.erase(found);
        }
    }
    // The cast drops any fraction, so 7.9 would deal 7; the damage from the attack config is a
    // whole number to begin with.
    const int wholeDamage = static_cast<int>(damage);
    // Held by reference: a blast that kills one enemy may set off another's death and its hump.
    std::vector<engine::Ref<EnemyDamageable>> hit;
    hit.reserve(targets.size());
    for (EnemyDamageable* const target : targets) {
        hit.emplace_back(target);
    }
    // Each reference is looked up again just before its hit, since an earlier hit in this loop may
    // have destroyed a later target.
    for (const engine::Ref<EnemyDamageable>& target : hit) {
        if (EnemyDamageable* const enemy = target.Get()) {
            enemy->TakeOuterDamage(wholeDamage, "", WorldTextType::EnemyHit);
        }
    }
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    HeroDamageable* const heroDamageable = hero != nullptr ? hero->AttachedHeroDamageable() : nullptr;
    if (heroDamageable == nullptr) {
        return;
    }
    const engine::Vector3 heroPosition = hero->GetTransform().Position();
    const engine::Vector2 toHero{heroPosition.x - position.x, heroPosition.y - position.y};
    // Measured to the hero's transform position, not to its collider, and the edge counts: with
    // radius 5, a hero at offset (3, 4) is exactly 5 away and is hit.
    if (toHero.Magnitude() <= radius) {
        heroDamageable->TakeOuterDamage(wholeDamage, "", WorldTextType::EnemyHit);
    }
}

// A blast still waiting is dropped without its callback being called. The busy flag has to be
// cleared as well, or the control would refuse requests once enabled again.
void BobbyExplosionControl::OnDisable() {
    StopRoutine(explosionRoutine_);
    explosionRoutine_ = {};
    explosionProcess_ = false;
}

} // namespace vexium
