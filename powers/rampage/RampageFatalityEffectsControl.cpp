#include "powers/rampage/RampageFatalityEffectsControl.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "powers/effects/AugmentAnimatedEffectBase.h"

#include <algorithm>

namespace vexium {

void RampageFatalityEffectsControl::Initialize(std::shared_ptr<const RampageFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    if (config != nullptr) {
        rampageFatalityConfig_ = std::move(config);
    }
    initialized_ = true;
}

void RampageFatalityEffectsControl::SpawnEffect(engine::Vector2 centerPos) {
    AugmentAnimatedEffectBase* const effect =
        PoolingService::GetObject<AugmentAnimatedEffectBase>(animatedEffectBaseTemplate_);
    if (effect == nullptr) {
        return;
    }
    effect->GetTransform().SetPosition({centerPos.x, centerPos.y, 0.0f});
    effect->GetGameObject().SetActive(true);
    spawnedExplosionsEffects_.emplace_back(*effect);
    effect->ResetEffect();
    const engine::Ref<RampageFatalityEffectsControl> self(*this);
    effect->AnimateEffect([self](AugmentAnimatedEffectBase& done) {
        if (RampageFatalityEffectsControl* const owner = self.Get()) {
            std::erase_if(owner->spawnedExplosionsEffects_,
                          [&done](const engine::Ref<AugmentAnimatedEffectBase>& shown) {
                              return shown.Get() == &done;
                          });
        }
        PoolingService::ReturnObject(done);
    });
}

void RampageFatalityEffectsControl::ApplyEffect(engine::Vector2 centerPos, int damage) {
    const std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), centerPos, rampageFatalityConfig_->EnemyExplosionRange(), targetsCache_);
    // A kill inside the loop may take another struck enemy's object away; the refs tell which are left.
    const std::vector<engine::Ref<EnemyDamageable>> struck(targets.begin(), targets.end());
    for (const engine::Ref<EnemyDamageable>& enemy : struck) {
        if (EnemyDamageable* const target = enemy.Get()) {
            target->TakeOuterDamage(damage, "", WorldTextType::EnemyHit);
        }
    }
}

void RampageFatalityEffectsControl::OnDisable() {
    for (const engine::Ref<AugmentAnimatedEffectBase>& shown : spawnedExplosionsEffects_) {
        if (AugmentAnimatedEffectBase* const effect = shown.Get()) {
            PoolingService::ReturnObject(*effect);
        }
    }
    spawnedExplosionsEffects_.clear();
}

} // namespace vexium
