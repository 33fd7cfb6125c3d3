#pragma once

#include "core/channels/EnemyShootChannels.h"
#include "enemies/shooters/ShotAim.h"
#include "enemies/shooters/WarnedShooterRow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>

namespace vexium {

class EnemyMovementController;

// A shooter's endless firing cycle, from each enable: a pause, the warning sign over it, then one
// shot at where the hero stands as the warning ends. Its row says how long each step lasts,
// whether it stops and turns its shot, which channel it raises and where its animation's trigger
// and the sign's hiding fall round the shot.
class WarnedShooter : public engine::Component {
public:
    // Template set-up; the animator, the walk and the body may be absent.
    struct Parts {
        engine::GameObject* warningSign = nullptr;
        engine::Animator* animator = nullptr;
        EnemyMovementController* movement = nullptr;
        engine::Rigidbody2D* body = nullptr;
    };
    void SetParts(const Parts& parts);
    // The row, with the seconds before the warning already taken from wherever the row reads them.
    void SetRow(WarnedShooterRow row, float pauseSeconds) {
        row_ = std::move(row);
        pauseSeconds_ = pauseSeconds;
    }
    void SetShootChannels(EnemyShootChannels channels) { channels_ = std::move(channels); }
    // Passed with the shot on the channels that pick an elite shell by it.
    void SetIsElite(bool isElite) { isElite_ = isElite; }
    // The template of the projectile kind its row fires by name, handed with each shot to the pool
    // that makes that kind's projectiles.
    void SetDefinedProjectile(std::shared_ptr<const engine::Prefab> projectile) {
        definedProjectile_ = std::move(projectile);
    }

    // The last shot taken.
    const ShotAim& LastShot() const { return shot_; }
    const WarnedShooterRow& Row() const { return row_; }
    float PauseSeconds() const { return pauseSeconds_; }

    // The run in progress, whose hero it aims at.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShootRoutine();
    void Fire();
    void RaiseShot();
    void SetTrigger();
    void ShowWarning(bool shown);

    engine::Ref<engine::GameObject> warningSign_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EnemyMovementController> movement_;
    engine::Ref<engine::Rigidbody2D> body_;
    WarnedShooterRow row_;
    float pauseSeconds_ = 0.0f;
    EnemyShootChannels channels_;
    bool isElite_ = false;
    std::shared_ptr<const engine::Prefab> definedProjectile_;
    ShotAim shot_;
    engine::RoutineHandle shootRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
