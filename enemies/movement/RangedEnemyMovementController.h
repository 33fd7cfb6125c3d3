#pragma once

#include "enemies/movement/EnemyMovementController.h"
#include "engine/math/Vector.h"

namespace vexium {

// The movement of enemies that shoot from afar: instead of chasing the hero they wander between
// random points near themselves, never choosing one too close to the hero when they can help it.
// A new point is chosen every few seconds, on arrival, and when the enemy touches a wall or the
// hero's range, in which case it heads away from what it touched.
class RangedEnemyMovementController : public EnemyMovementController {
public:
    static constexpr float WanderRange = 9.0f;
    static constexpr float MinWanderCooldown = 3.0f;
    static constexpr float MaxWanderCooldown = 7.0f;
    static constexpr float SafeDistanceFromPlayer = 2.7f;
    // Draws of a point before the last one is taken whatever its distance to the hero.
    static constexpr int WanderDraws = 20;
    // Nearer than this to its point, the enemy has arrived (or is stuck there).
    static constexpr float ArrivalDistance = 0.2f;

    void TriggerWander(engine::Vector3 position) override;

    engine::Vector3 WanderTarget() const { return wanderTarget_; }
    bool IsWandering() const { return isWandering_; }
    float WanderCooldownTimer() const { return wanderCooldownTimer_; }

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void StartWandering();
    void WanderStep();
    void RestartCooldown();

    engine::Vector3 wanderTarget_;
    bool isWandering_ = false;
    // A time stamp in game time.
    float wanderCooldownTimer_ = 0.0f;
    bool isStuck_ = false;
};

} // namespace vexium
