#pragma once

#include "core/channels/EventEnemyHit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <utility>

namespace vexium {

class HitImpact;

// Puts a pooled impact at every point where a hero shot or strike hits an enemy. The impacts come
// back by themselves; the idle ones are let go of when a run finishes.
class ProjectileHitSpawnSystem : public engine::Component {
public:
    struct SceneObjects {
        // The parent of the impacts.
        engine::Ref<engine::GameObject> spawnTransform;
        std::shared_ptr<EventEnemyHit> enemyHit;
        engine::Prefab impactTemplate;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The pool's counts, for tests.
    std::size_t CountAll() const { return impactPool_ ? impactPool_->CountAll() : 0; }
    std::size_t CountInactive() const { return impactPool_ ? impactPool_->CountInactive() : 0; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyHit(const void* sender, engine::Vector2 position);
    void OnGameFinished();
    void ReleaseImpact(HitImpact& impact);

    SceneObjects scene_;
    std::optional<engine::ObjectPool<HitImpact>> impactPool_;
};

} // namespace vexium
