/*
 * Shows pooled pictures at blast points and, separately, damages the enemies round a point.
 * SpawnEffect lists each picture it starts; the completion callback takes it off the list and
 * returns it to the pool. ReturnShownEffects does this for the pictures still listed, so a
 * subclass calls it when it shuts down.
 */
#include "powers/effects/PooledBlastEffects.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "powers/effects/AugmentAnimatedEffectBase.h"

#include <algorithm>

namespace vexium {

void PooledBlastEffects::SpawnEffect(engine::Vector2 centre) {
    // Without a template there is no picture, but StrikeEnemiesAround still works, as it does not
    // depend on one.
    if (!animatedEffectBaseTemplate_) {
        return;
    }
    AugmentAnimatedEffectBase* const effect =
        PoolingService::GetObject<AugmentAnimatedEffectBase>(animatedEffectBaseTemplate_);
    if (effect == nullptr) {
        return;
    }
    effect->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    // Must precede AnimateEffect: the preset effect starts its routine only while active and
    // enabled.
    effect->GetGameObject().SetActive(true);
    spawnedExplosionsEffects_.emplace_back(*effect);
    effect->ResetEffect();
    // The callback can outlive this component, so it holds a ref instead of a bare pointer. With
    // the owner gone, the list is left alone and the picture still goes back.
    const engine::Ref<PooledBlastEffects> self(*this);
    effect->AnimateEffect([self](AugmentAnimatedEffectBase& done) {
        if (PooledBlastEffects* const owner = self.Get()) {
            // Off the list before the return, so ReturnShownEffects cannot hand the same picture
            // back again.
            std::erase_if(owner->spawnedExplosionsEffects_,
                          [&done](const engine::Ref<AugmentAnimatedEffectBase>& shown) {
                              return shown.Get() == &done;
                          });
        }
        PoolingService::ReturnObject(done);
    });
}

void PooledBlastEffects::StrikeEnemiesAround(engine::Vector2 centre, float radius, int damage,
                                             std::string_view damageTag) {
    const std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(GetWorld(), centre, radius,
                                                                              targetsCache_);
    // A kill inside the loop may take another struck enemy's object away; the refs tell which are left.
    const std::vector<engine::Ref<EnemyDamageable>> struck(targets.begin(), targets.end());
    for (const engine::Ref<EnemyDamageable>& enemy : struck) {
        if (EnemyDamageable* const target = enemy.Get()) {
            target->TakeOuterDamage(damage, damageTag, WorldTextType::EnemyHit);
        }
    }
}

void PooledBlastEffects::ReturnShownEffects() {
    // A preset effect that is disabled stops without calling back, so switching one off here does
    // not edit the list during the loop.
    for (const engine::Ref<AugmentAnimatedEffectBase>& shown : spawnedExplosionsEffects_) {
        if (AugmentAnimatedEffectBase* const effect = shown.Get()) {
            PoolingService::ReturnObject(*effect);
        }
    }
    spawnedExplosionsEffects_.clear();
}

} // namespace vexium
