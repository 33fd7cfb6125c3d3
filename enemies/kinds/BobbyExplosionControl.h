#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {
class Collider2D;
}

namespace vexium {

class BobbyExplosionVisual;
class EnemyDamageable;

// One explosion at a time: after its delay a blast is shown at the spot, and every enemy within
// the radius (but the Bobby that explodes, when it belongs to one) and the hero, when within it,
// take the damage. Busy from the request until its blast has been shown.
class BobbyExplosionControl : public engine::Component {
public:
    // Told true once the blast has gone off, false when a blast was already under way.
    using CompleteCallback = std::function<void(bool)>;
    // More enemies round one blast are not seen.
    static constexpr std::size_t OverlapBufferSize = 25;

    // Template set-up; the enemy is absent on a hump.
    void SetParts(EnemyDamageable* enemyDamageable, PoolTemplateRef explosionVisualPrefab);

    void Explode(engine::Vector2 explodePos, float explodeDelay, float explodeRadius, float explodeDamage,
                 CompleteCallback completeCallback);
    // The blast's damage, at once.
    void HandleExplosion(engine::Vector2 position, float radius, float damage);
    bool ExplosionProcess() const { return explosionProcess_; }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDisable() override;

private:
    engine::Routine ExplosionRoutine(engine::Vector2 position, float delay, std::function<void()> blast);
    void DeactivateExplosion(BobbyExplosionVisual& visual);

    engine::Ref<EnemyDamageable> enemyDamageable_;
    PoolTemplateRef explosionVisualPrefab_;
    std::array<engine::Collider2D*, OverlapBufferSize> explosionOverlapResults_{};
    engine::RoutineHandle explosionRoutine_;
    bool explosionProcess_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
