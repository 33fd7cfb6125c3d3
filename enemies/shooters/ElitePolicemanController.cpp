/*
 * Fires at a set rate while enabled, with the warning counted inside that rate. ShootRoutine times
 * the steps and calls Fire, which hides the sign, aims, raises the shot and then triggers the
 * animation.
 */
#include "enemies/shooters/ElitePolicemanController.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace vexium {

void ElitePolicemanController::OnEnable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void ElitePolicemanController::OnDisable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = {};
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
}

// Shots come the longer of shootRate_ and WarningSeconds apart. If the warning were 1 second, a
// rate of 3 would give a pause of 2 and a shot every 3 seconds, while a rate of 0.5 would give no
// pause and a shot every second.
engine::Routine ElitePolicemanController::ShootRoutine() {
    while (true) {
        // A rate shorter than the warning leaves no pause.
        co_await engine::WaitForSeconds(std::max(shootRate_ - WarningSeconds, 0.0f));
        if (engine::GameObject* const sign = warningSign_.Get()) {
            sign->SetActive(true);
        }
        co_await engine::WaitForSeconds(WarningSeconds);
        Fire();
    }
}

void ElitePolicemanController::Fire() {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
    const engine::Transform* const hero = ShotAim::HeroTransform(run_.get());
    if (hero == nullptr) {
        return;
    }
    // Its shot is placed without a turn: it spins by itself.
    shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
    shot_.rotation = engine::Quaternion::Identity();
    if (policemanShoot_) {
        policemanShoot_->RaiseEvent(shot_.position, shot_.direction);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Shoot);
    }
}

} // namespace vexium
