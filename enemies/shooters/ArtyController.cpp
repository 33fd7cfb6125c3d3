/*
 * Repeats a pause, a warning and a shot while the component is enabled. SetParts supplies the
 * objects the cycle works on, OnEnable starts ShootRoutine, and that calls Shoot at the end of
 * each warning. Shoot aims at the hero's place at that moment and raises the shell on a channel.
 */
#include "enemies/shooters/ArtyController.h"

#include "enemies/movement/EnemyMovementController.h"
#include "enemies/shooters/ArtyDamageable.h"
#include "engine/core/Transform.h"

namespace vexium {

void ArtyController::SetParts(ArtyDamageable* artyDamageable,
                              EnemyMovementController* enemyMovementController, engine::Rigidbody2D& rb,
                              engine::GameObject& warningSign, bool isElite) {
    artyDamageable_.Reset(artyDamageable);
    enemyMovementController_.Reset(enemyMovementController);
    rb_.Reset(&rb);
    warningSign_.Reset(&warningSign);
    isElite_ = isElite;
}

void ArtyController::OnEnable() {
    // Ending the earlier cycle first keeps a single one running, so shots do not double.
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void ArtyController::OnDisable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = {};
    // Disabling can fall inside the warning, when Shoot will no longer come to hide the sign.
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
}

engine::Routine ArtyController::ShootRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(PauseSeconds);
        if (engine::GameObject* const sign = warningSign_.Get()) {
            sign->SetActive(true);
        }
        co_await engine::WaitForSeconds(WarningSeconds);
        Shoot();
    }
}

void ArtyController::Shoot() {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
    // Held still for the shot: what it was moving with stops; it walks on from the next step.
    EnemyMovementController* const movement = enemyMovementController_.Get();
    if (movement != nullptr) {
        movement->ChangeEnemyMove(false, true);
    }
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetVelocity(engine::Vector2::Zero());
    }
    // Without a hero no shell is raised and shot_ keeps its earlier aim.
    if (const engine::Transform* const hero = ShotAim::HeroTransform(run_.get())) {
        shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
        if (artyShoot_) {
            artyShoot_->RaiseEvent(shot_.position, shot_.direction, shot_.rotation, isElite_);
        }
    }
    // Kept outside the hero check, so a shooter stopped above walks again even when it had nobody
    // to aim at.
    if (movement != nullptr) {
        movement->ChangeEnemyMove(true, false);
    }
}

} // namespace vexium
