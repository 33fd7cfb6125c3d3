#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class GameObject;
} // namespace engine

namespace vexium {

class KillerDroneMovementController;
class KillerDroneProjectile;

// The drone's gun: every interval it shoots the enemy nearest it within its radius, turning to
// face it for a moment. When it is disabled with the drone, its shots still in flight go with it,
// the pending turn back is cancelled and the shots' pool is emptied.
class KillerDroneAttackController : public engine::Component {
public:
    static constexpr const char* kAttackTrigger = "Attack";

    // Template set-up.
    void SetProjectileSpawnParent(engine::GameObject& spawnParent) { projectileSpawnParent_ = spawnParent; }
    void SetProjectileTemplate(PoolTemplateRef projectileTemplate) {
        projectileTemplate_ = std::move(projectileTemplate);
    }

    // The first time only: keeps its parts and starts shooting.
    void Initialize(std::shared_ptr<const KillerDroneConfigSo> config,
                    KillerDroneMovementController& movement, engine::Animator* animator);
    void UpdateDamage(int damage) { damageAmount_ = damage; }
    void DeactivateAttackRoutine();

    int DamageAmount() const { return damageAmount_; }
    std::size_t ProjectilesInFlight() const { return projectilesHashSet_.size(); }
    bool TurnBackPending() const { return movementDirChangeTween_.IsActive(); }

    // Which of the candidates the drone shoots: the nearest to `from`, the first found among equal
    // distances; nothing without a candidate.
    static std::optional<std::size_t> NearestTarget(const std::vector<engine::Vector2>& candidates,
                                                    engine::Vector2 from);

protected:
    void OnDisable() override;

private:
    engine::Routine AttackRoutine();
    void CheckTargets();

    engine::Ref<engine::GameObject> projectileSpawnParent_;
    PoolTemplateRef projectileTemplate_;
    std::vector<engine::Ref<KillerDroneProjectile>> projectilesHashSet_;
    std::array<engine::Collider2D*, 75> targetsCache_{};
    std::shared_ptr<const KillerDroneConfigSo> killerDroneConfig_;
    engine::Ref<KillerDroneMovementController> killerDroneMovementController_;
    engine::Ref<engine::Animator> animator_;
    engine::RoutineHandle attackRoutine_;
    engine::Tween movementDirChangeTween_;
    int damageAmount_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
