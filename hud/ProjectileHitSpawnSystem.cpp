/*
 * Turns enemy-hit events into pooled impact objects. Start builds the pool, while OnEnable and
 * OnDisable add and remove the listeners on the hit channel and the game-finished event. A hit
 * takes an impact from the pool and moves it to the hit point; the impact's own OnRelease event
 * later brings it back through ReleaseImpact. The handlers check for the pool because it does not
 * exist before Start has run.
 */
#include "hud/ProjectileHitSpawnSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "flow/GameManager.h"
#include "hud/HitImpact.h"

namespace vexium {

void ProjectileHitSpawnSystem::Start() {
    engine::ObjectPool<HitImpact>::Actions actions;
    // Gives null when the parent is gone or the template is not valid; OnEnemyHit then drops the
    // hit.
    actions.create = [this]() -> HitImpact* {
        engine::GameObject* const parent = scene_.spawnTransform.Get();
        if (parent == nullptr || !scene_.impactTemplate.IsValid()) {
            return nullptr;
        }
        engine::GameObject& impact = GetWorld().Instantiate(scene_.impactTemplate, &parent->GetTransform());
        impact.SetActive(false);
        return impact.GetComponent<HitImpact>();
    };
    // The listener goes on before activation, so a release raised while the impact wakes up is
    // heard. onRelease takes it off again, otherwise a reused impact would call ReleaseImpact more
    // than once.
    actions.onGet = [this](HitImpact& impact) {
        impact.OnRelease.AddListener(this, &ProjectileHitSpawnSystem::ReleaseImpact);
        impact.GetGameObject().SetActive(true);
    };
    actions.onRelease = [this](HitImpact& impact) {
        impact.OnRelease.RemoveListener(this, &ProjectileHitSpawnSystem::ReleaseImpact);
        impact.GetGameObject().SetActive(false);
    };
    actions.onDestroy = [](HitImpact& impact) { impact.GetWorld().Destroy(impact.GetGameObject()); };
    impactPool_.emplace(std::move(actions));
}

void ProjectileHitSpawnSystem::OnEnable() {
    if (scene_.enemyHit) {
        scene_.enemyHit->event.AddListener(this, &ProjectileHitSpawnSystem::OnEnemyHit);
    }
    GameManager::GameFinishedEvent().AddListener(this, &ProjectileHitSpawnSystem::OnGameFinished);
}

void ProjectileHitSpawnSystem::OnDisable() {
    if (scene_.enemyHit) {
        scene_.enemyHit->event.RemoveListener(this, &ProjectileHitSpawnSystem::OnEnemyHit);
    }
    GameManager::GameFinishedEvent().RemoveListener(this, &ProjectileHitSpawnSystem::OnGameFinished);
}

void ProjectileHitSpawnSystem::OnEnemyHit(const void* /*sender*/, engine::Vector2 position) {
    if (!impactPool_) {
        return;
    }
    HitImpact* const impact = impactPool_->Get();
    if (impact == nullptr) {
        return;
    }
    impact->GetTransform().SetPositionAndRotation({position.x, position.y, 0.0f},
                                                  engine::Quaternion::Identity());
}

void ProjectileHitSpawnSystem::ReleaseImpact(HitImpact& impact) {
    if (impactPool_) {
        impactPool_->Release(impact);
    }
}

void ProjectileHitSpawnSystem::OnGameFinished() {
    if (impactPool_) {
        impactPool_->Clear();
    }
}

} // namespace vexium
