#include "enemies/EnemyDeathSpawnSystem.h"

#include "core/utilities/CustomUtilities.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/EnemyController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/run/RunLifecycle.h"

namespace vexium {

void EnemyDeathSpawnSystem::SetSpawnTransform(engine::Transform& spawnTransform) {
    spawnTransform_.Reset(&spawnTransform.GetGameObject());
}

void EnemyDeathSpawnSystem::Start() {
    InitializePool();
}

void EnemyDeathSpawnSystem::InitializePool() {
    for (const EnumNameEntry<EnemyDeathType>& colour : EnumNames<EnemyDeathType>::entries) {
        ConstructAnimationPool(colour.value);
    }
}

void EnemyDeathSpawnSystem::ConstructAnimationPool(EnemyDeathType type) {
    if (!deathAnimationsTemplatesDict_.ContainsKey(type) || deathAnimationsPoolsDict_.contains(type)) {
        return;
    }
    ColourPool colour;
    // Its listeners die with this system, so a poof still playing when the scene goes calls nobody.
    colour.releaseToken = ListenerToken(GetGameObject());
    const ListenerToken token = colour.releaseToken;
    colour.pool =
        std::make_unique<engine::ObjectPool<DeathAnimation>>(engine::ObjectPool<DeathAnimation>::Actions{
            [this, type] { return Create(type); },
            [this, type, token](DeathAnimation& animation) {
                animation.OnRelease.AddListener(token,
                                                [this, type](DeathAnimation&, DeathAnimation& released) {
                                                    const auto found = deathAnimationsPoolsDict_.find(type);
                                                    if (found != deathAnimationsPoolsDict_.end()) {
                                                        found->second.pool->Release(released);
                                                    }
                                                });
                animation.GetGameObject().SetActive(true);
            },
            [token](DeathAnimation& animation) {
                animation.OnRelease.RemoveListener(token);
                animation.GetGameObject().SetActive(false);
            },
            [this](DeathAnimation& animation) { GetWorld().Destroy(animation.GetGameObject()); }});
    CustomUtilities::AddOrApplyElement(deathAnimationsPoolsDict_, type, std::move(colour));
}

DeathAnimation* EnemyDeathSpawnSystem::Create(EnemyDeathType type) {
    const engine::Prefab& inner = deathAnimationsTemplatesDict_[type];
    engine::Transform* const parent = spawnTransform_ ? &spawnTransform_->GetTransform() : nullptr;
    // Made switched off, so that handing it out is what starts it.
    engine::GameObject& object = GetWorld().Instantiate(engine::Prefab(inner.Name(),
                                                                       [&inner](engine::GameObject& root) {
                                                                           inner.Build(root);
                                                                           root.SetActive(false);
                                                                       }),
                                                        parent);
    return object.GetComponent<DeathAnimation>();
}

void EnemyDeathSpawnSystem::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(
        this, &EnemyDeathSpawnSystem::GameManager_OnGameFinishedEvent);
    if (enemyDied_) {
        enemyDied_->event.AddListener(this, &EnemyDeathSpawnSystem::EnemyDied);
    }
}

void EnemyDeathSpawnSystem::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(
        this, &EnemyDeathSpawnSystem::GameManager_OnGameFinishedEvent);
    if (enemyDied_) {
        enemyDied_->event.RemoveListener(this, &EnemyDeathSpawnSystem::EnemyDied);
    }
}

void EnemyDeathSpawnSystem::OnDestroy() {
    // Poofs still out keep a listener that would reach the pools; their token watches this
    // system's object, so nothing more is needed here.
    deathAnimationsPoolsDict_.clear();
}

void EnemyDeathSpawnSystem::EnemyDied(const void* /*sender*/, const EventEnemyDiedConfig& e) {
    const auto found = deathAnimationsPoolsDict_.find(e.DeathType);
    if (found == deathAnimationsPoolsDict_.end()) {
        return;
    }
    DeathAnimation* const animation = found->second.pool->Get();
    if (animation == nullptr) {
        return;
    }
    const EnemyController* const enemy = e.Obj.Get();
    engine::Transform& transform = animation->GetTransform();
    const engine::Vector3 where = enemy != nullptr ? enemy->GetTransform().Position() : engine::Vector3{};
    transform.SetPositionAndRotation(where, engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3{e.PoofSize, e.PoofSize, 1.0f});
}

void EnemyDeathSpawnSystem::GameManager_OnGameFinishedEvent() {
    for (auto& [type, colour] : deathAnimationsPoolsDict_) {
        colour.pool->Clear();
    }
}

EnemyDeathSpawnSystem::PoolCounts EnemyDeathSpawnSystem::CountsOf(EnemyDeathType type) const {
    const auto found = deathAnimationsPoolsDict_.find(type);
    if (found == deathAnimationsPoolsDict_.end()) {
        return {};
    }
    return {found->second.pool->CountAll(), found->second.pool->CountInactive()};
}

} // namespace vexium
