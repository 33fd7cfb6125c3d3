#pragma once

#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace vexium {

class EnemyDamageable;
class EnemyMovementController;
struct ChargerStatsSO;

// The charger's dash: when the hero comes into its zone it freezes with a warning sign, winds up
// and dashes in a straight line at where the hero stood when the wind-up began. The dash passes
// through the location's obstacles, bounces off walls and ends when it touches the hero (an elite
// charger then knocks the hero back) or when its time is up; a cooldown follows.
class ChargerController : public engine::Component, public ICreatureInitialize {
public:
    static constexpr int Charge = engine::Animator::StringToHash("charge");
    static constexpr int Walk = engine::Animator::StringToHash("isWalking");
    static constexpr std::string_view TagToIgnore = "Obstacle";
    static constexpr std::string_view TagToIgnore2 = "SoftObstacle";
    // A bounce comes off a wall at most this far from its normal, in degrees.
    static constexpr float MaxRotationAngle = 75.0f;
    // The wind-up: frozen with the warning sign, then the charge look.
    static constexpr float FreezeSeconds = 0.3f;
    static constexpr float ChargeLookSeconds = 0.2f;
    static constexpr float DashSeconds = 0.66f;

    // Template set-up.
    struct Parts {
        std::shared_ptr<const ChargerStatsSO> stats;
        EnemyMovementController* movementController = nullptr;
        EnemyDamageable* damageable = nullptr;
        engine::Animator* animator = nullptr;
        engine::Rigidbody2D* rb = nullptr;
        engine::CircleCollider2D* col = nullptr;
        engine::GameObject* warningSign = nullptr;
    };
    void SetParts(const Parts& parts);

    // A spawn: ready to charge, nothing running.
    void InitializeOnEnable() override;
    // Starts a charge unless one is cooling down or the charger is switched off.
    void StartCharge();
    // The bounce off a wall whose contact normal points into the charger.
    void HandleObstacleCollision(engine::Vector2 contactNormal);
    // The end of a dash: walking again, obstacles solid again, cooling down.
    void DeactivateCharge();
    // Lets the charger's body pass through the active location's obstacles, or stops it.
    void IgnoreCollisionsWithTag(bool ignore);
    // The zone's touch of the hero, told before the charger's own hooks hear the same contact.
    void NoteChargeZoneContact() { zoneContactPending_ = true; }

    // The direction a bounce takes from a dash along `direction` into a wall with `contactNormal`:
    // its mirror image on the wall, with a grazing hit taken as one at MaxRotationAngle.
    static engine::Vector2 BounceDirection(engine::Vector2 direction, engine::Vector2 contactNormal);

    bool CanCharge() const { return canCharge_; }
    bool IsCharging() const { return isCharging_; }
    engine::Vector3 TargetMoveDirection() const { return targetMoveDirection_; }

    // The run in progress, whose hero and location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ChargeRoutine();
    engine::Routine DashTimer();
    engine::Routine CooldownRoutine();
    void StartCooldown();
    void StopRoutines();
    void SetWarningSign(bool shown);
    // The obstacles of the location the run plays in, as they stand now.
    std::vector<engine::Ref<engine::Collider2D>> GatherObstacles() const;

    std::shared_ptr<const ChargerStatsSO> stats_;
    engine::Ref<EnemyMovementController> movementController_;
    engine::Ref<EnemyDamageable> damageable_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Rigidbody2D> rb_;
    engine::Ref<engine::CircleCollider2D> col_;
    engine::Ref<engine::GameObject> warningSign_;
    engine::Vector3 targetMoveDirection_;
    bool canCharge_ = true;
    bool isCharging_ = false;
    bool zoneContactPending_ = false;
    // The obstacles whose collisions this charger has switched off, to switch them on again.
    std::vector<engine::Ref<engine::Collider2D>> ignoredObstacles_;
    engine::RoutineHandle chargeRoutine_;
    engine::RoutineHandle dashRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
