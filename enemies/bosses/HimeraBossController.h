#pragma once

#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/HimeraProjectileSO.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <vector>

namespace vexium {

class HimeraProjectileController;

// A Himera boss or mini-boss stands still and shoots: every attackCooldown seconds one bouncing shot
// leaves from one of its attack positions, picked at random, flying parallel to the line from the
// boss to the hero at that moment. Its death stops the shooting and takes back its shots in flight.
class HimeraBossController : public BossControllerBase {
public:
    static constexpr int IsShooting = engine::Animator::StringToHash("shoot");

    // Template set-up. The animator may be absent.
    void SetParts(EnemyProjectileType projectileType, std::shared_ptr<const HimeraProjectileSO> stats,
                  engine::Animator* animator, std::vector<engine::Ref<engine::GameObject>> attackPositions);

    void OnKill() override;
    // Ends the flight of every shot of this life that is still out.
    void ClearProjectiles();

    bool IsBossAlive() const { return isBossAlive_; }
    std::size_t ProjectileCount() const { return projectilesList_.size(); }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;

private:
    engine::Routine AttackRoutine();
    void UpdateDirection();
    void SpawnHimeraProjectile(engine::Vector3 position, engine::Vector3 direction,
                               engine::Quaternion rotation);

    EnemyProjectileType enemyProjectileType_ = EnemyProjectileType::Himera;
    std::shared_ptr<const HimeraProjectileSO> himeraProjectileStats_ =
        std::make_shared<const HimeraProjectileSO>();
    engine::Ref<engine::Animator> animator_;
    engine::Vector3 position_;
    engine::Vector3 direction_;
    engine::Quaternion rotation_ = engine::Quaternion::Identity();
    std::vector<engine::Ref<engine::GameObject>> attackPositions_;
    std::vector<engine::Ref<HimeraProjectileController>> projectilesList_;
    bool isBossAlive_ = true;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
