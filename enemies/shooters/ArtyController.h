#pragma once

#include "core/channels/ArtyShootEvent.h"
#include "enemies/shooters/ShotAim.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>

namespace vexium {

class ArtyDamageable;
class EnemyMovementController;

// The Arty's endless firing cycle, from each enable: a pause, the warning sign over it, then one
// shell at where the hero stands as the warning ends; it stands still for the shot and moves on
// with the next physics step.
class ArtyController : public engine::Component {
public:
    static constexpr float PauseSeconds = 3.5f;
    static constexpr float WarningSeconds = 2.5f;

    // Template set-up.
    void SetParts(ArtyDamageable* artyDamageable, EnemyMovementController* enemyMovementController,
                  engine::Rigidbody2D& rb, engine::GameObject& warningSign, bool isElite);
    void SetArtyShootChannel(std::shared_ptr<ArtyShootEvent> artyShoot) { artyShoot_ = std::move(artyShoot); }

    // The last shot taken.
    const ShotAim& LastShot() const { return shot_; }

    // The run in progress, whose hero it aims at.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShootRoutine();
    void Shoot();

    engine::Ref<ArtyDamageable> artyDamageable_;
    engine::Ref<EnemyMovementController> enemyMovementController_;
    engine::Ref<engine::Rigidbody2D> rb_;
    engine::Ref<engine::GameObject> warningSign_;
    std::shared_ptr<ArtyShootEvent> artyShoot_;
    bool isElite_ = false;
    ShotAim shot_;
    engine::RoutineHandle shootRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
