/*
 * Links effect types to pooled objects: GetEnemyEffect looks up the template, takes an object from
 * its pool, places it and switches it on, and RemoveEnemyEffect gives it back. The material
 * queries only read the second container. InitializeService subscribes to the end of the session,
 * and that event leads to the pools of the configured types being destroyed. Until SetContainers
 * has run, the default containers are empty and no type has an object.
 */
#include "enemies/effects/EnemyEffectsControlService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vexium {

void EnemyEffectsControlService::InitializeService() {
    // The guard stops a repeated call from registering the same handler twice.
    if (initialized_) {
        return;
    }
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &EnemyEffectsControlService::HandleSessionFinished);
    initialized_ = true;
}

void EnemyEffectsControlService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        this, &EnemyEffectsControlService::HandleSessionFinished);
}

EffectControlBase* EnemyEffectsControlService::GetEnemyEffect(EffectType effectType,
                                                              engine::Transform* parentTransform,
                                                              engine::Vector3 position) {
    const PoolTemplateRef original = (*effectsContainer_)[effectType];
    if (!original) {
        return nullptr;
    }
    EffectControlBase* const effect = PoolingService::GetObject<EffectControlBase>(original);
    if (effect == nullptr) {
        return nullptr;
    }
    if (parentTransform != nullptr) {
        effect->GetTransform().SetParent(parentTransform, true);
    }
    // Set after the parent and in both cases: parenting with true keeps the place the pooled
    // object had, not the one asked for.
    effect->GetTransform().SetPosition(position);
    // Switched on only once parent and position are set.
    effect->GetGameObject().SetActive(true);
    return effect;
}

void EnemyEffectsControlService::RemoveEnemyEffect(EffectControlBase& effectToRemove) {
    PoolingService::ReturnObject(effectToRemove);
}

std::string EnemyEffectsControlService::GetShaderEffectMaterial(EffectType effectType) const {
    return shaderEffectsContainer_->GetMaterial(effectType);
}

bool EnemyEffectsControlService::HasShaderEffectMaterial(EffectType effectType) const {
    return shaderEffectsContainer_->ContainsMaterial(effectType);
}

bool EnemyEffectsControlService::ContainsEffect(EffectType key) const {
    return effectsContainer_->ContainsKey(key);
}

PoolTemplateRef EnemyEffectsControlService::operator[](EffectType key) const {
    return (*effectsContainer_)[key];
}

void EnemyEffectsControlService::HandleSessionFinished() {
    ClearEnemiesEffectsPool();
}

void EnemyEffectsControlService::ClearEnemiesEffectsPool() {
    for (const EffectType type : effectsContainer_->KeysCollection()) {
        // The template that GetEnemyEffect passes picks the pool here too; types that were not
        // used in the run are passed as well.
        PoolingService::DestroyPool((*effectsContainer_)[type]);
    }
}

} // namespace vexium
