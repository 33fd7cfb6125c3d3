#include "powers/explosions/ExplosionEffectsControl.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/DamageTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "powers/effects/AugmentAnimatedEffectBase.h"

#include <algorithm>

namespace vexium {

void ExplosionEffectsControl::InitializeEffectsControl(std::shared_ptr<const ExplosionConfigSo> config) {
    if (initialized_) {
        return;
    }
    explosionConfig_ = std::move(config);
    initialized_ = true;
}

void ExplosionEffectsControl::SpawnEffect(engine::Vector2 centre) {
    if (!animatedEffectBaseTemplate_) {
        return;
    }
    AugmentAnimatedEffectBase* const effect =
        PoolingService::GetObject<AugmentAnimatedEffectBase>(animatedEffectBaseTemplate_);
    if (effect == nullptr) {
        return;
    }
    effect->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    effect->GetGameObject().SetActive(true);
    spawnedExplosionsEffects_.emplace_back(*effect);
    effect->ResetEffect();
    const engine::Ref<ExplosionEffectsControl> self(*this);
    effect->AnimateEffect([self](AugmentAnimatedEffectBase& done) {
        if (ExplosionEffectsControl* const owner = self.Get()) {
            std::erase_if(owner->spawnedExplosionsEffects_,
                          [&done](const engine::Ref<AugmentAnimatedEffectBase>& shown) {
                              return shown.Get() == &done;
                          });
        }
        PoolingService::ReturnObject(done);
    });
}

void ExplosionEffectsControl::ApplyEffect(engine::Vector2 centre, int damage) {
    if (!explosionConfig_) {
        return;
    }
    const std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), centre, explosionConfig_->ExplosionRadius(), targetsCache_);
    // A kill inside the loop may take another struck enemy's object away; the refs tell which are left.
    std::vector<engine::Ref<EnemyDamageable>> struck(targets.begin(), targets.end());
    for (const engine::Ref<EnemyDamageable>& enemy : struck) {
        if (EnemyDamageable* const target = enemy.Get()) {
            target->TakeOuterDamage(damage, DamageTags::ExplodingRoundsAugment, WorldTextType::EnemyHit);
        }
    }
}

void ExplosionEffectsControl::OnDisable() {
    for (const engine::Ref<AugmentAnimatedEffectBase>& shown : spawnedExplosionsEffects_) {
        if (AugmentAnimatedEffectBase* const effect = shown.Get()) {
            PoolingService::ReturnObject(*effect);
        }
    }
    spawnedExplosionsEffects_.clear();
    if (animatedEffectBaseTemplate_) {
        PoolingService::DestroyPool(animatedEffectBaseTemplate_);
    }
}

} // namespace vexium
