#pragma once

#include "core/events/ListenerToken.h"
#include "enemies/bosses/HimeraProjectileSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <vector>

namespace vexium {

class EnemyDamageable;
class HimeraProjectileController;
class TentacleController;
class TentacleTailController;

// Tentaticlus sits at a fixed point of the location and fights with limbs placed round the
// location's centre: its body shoots a bouncing shot at the hero every attackCooldown seconds with a
// random spread, its tentacles rise and slam where the hero walks near them, and its tail hurts a
// hero who touches it. Every hand-out places the body and the limbs anew, from the boss's two limb
// pools. Its death sequence does not stop it: the body shoots on until the boss object goes, while
// its limbs hurt nobody once it is dead.
class TentaticlusBossController : public engine::Component {
public:
    static constexpr int IsShooting = engine::Animator::StringToHash("shoot");

    // An offset from the location's centre.
    struct SpawnPoints {
        float xNr = 0.0f;
        float yNr = 0.0f;
    };

    struct Parts {
        // Degrees: the largest random turn of a shot (one side only).
        float projectileSpread = 0.0f;
        engine::Prefab tentacleTemplate;
        engine::Prefab tailTemplate;
        engine::Ref<engine::Animator> animator;
        // The parent of the limbs.
        engine::Ref<engine::GameObject> spawnTransform;
        engine::Ref<EnemyDamageable> damageable;
        engine::Ref<engine::GameObject> projectileSpawn;
        std::shared_ptr<const HimeraProjectileSO> projectileStats;
        std::vector<SpawnPoints> tentaclePoints;
        SpawnPoints tailPoint;
        SpawnPoints bossPoint;
    };
    // Template set-up.
    void SetParts(Parts parts);

    // The limbs out in this life, in the order they were placed.
    std::vector<TentacleController*> Tentacles() const;
    TentacleTailController* Tail() const { return tail_.Get(); }
    std::size_t ProjectileCount() const { return projectilesList_.size(); }

    // The run in progress, whose hero and location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Waits for the hand-out to place the object, then stands on the location and puts out the limbs.
    engine::Routine PlaceOnLocation();
    void InitializeLimbs();
    void SpawnLimbs();
    void SpawnTentacle(float x, float y);
    void SpawnTail(float x, float y);
    engine::Routine AttackRoutine();
    void UpdateDirection();
    void SpawnProjectile(engine::Vector3 position, engine::Vector3 direction, engine::Quaternion rotation);
    void OnGameFinished();
    void ClearLimbPools();
    engine::Vector3 LocationCenter() const;

    Parts parts_;
    std::shared_ptr<const HimeraProjectileSO> projectileStats_ = std::make_shared<const HimeraProjectileSO>();
    engine::Ref<engine::GameObject> locationCenter_;
    bool alternator_ = false;
    std::unique_ptr<engine::ObjectPool<TentacleController>> tentaclePool_;
    std::unique_ptr<engine::ObjectPool<TentacleTailController>> tailPool_;
    // The pools' listening to their limbs' release events; dies with the boss.
    ListenerToken releaseToken_;
    std::vector<engine::Ref<TentacleController>> tentacles_;
    engine::Ref<TentacleTailController> tail_;
    engine::Vector3 position_;
    engine::Vector3 direction_;
    engine::Quaternion rotation_ = engine::Quaternion::Identity();
    std::vector<engine::Ref<HimeraProjectileController>> projectilesList_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
