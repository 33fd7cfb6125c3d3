/*
 * Repeats a pause, a warning and a shot, started at each enable. ShootRoutine takes the period
 * from stats_, and Fire triggers the animation before raising the shot.
 */
#include "enemies/shooters/JellybeanController.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace vexium {

void JellybeanController::OnEnable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void JellybeanController::OnDisable() {
    shootRoutine_ = {};
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
}

// stats_ must be set before the cycle starts, as it is read without a null check. It is read on
// each pass, so a changed interval counts from the next pause.
engine::Routine JellybeanController::ShootRoutine() {
    while (true) {
        // A period shorter than the warning leaves no pause.
        co_await engine::WaitForSeconds(std::max(stats_->shootInterval - WarningSeconds, 0.0f));
        if (engine::GameObject* const sign = warningSign_.Get()) {
            sign->SetActive(true);
        }
        co_await engine::WaitForSeconds(WarningSeconds);
        Fire();
    }
}

void JellybeanController::Fire() {
    if (const engine::Transform* const hero = ShotAim::HeroTransform(run_.get())) {
        shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
        if (engine::Animator* const animator = animator_.Get()) {
            animator->SetTrigger(Shoot);
        }
        if (jellybeanShoot_) {
            jellybeanShoot_->RaiseEvent(shot_.position, shot_.direction, shot_.rotation);
        }
    }
    // Hidden last and outside the hero check, so the sign goes even when there was no hero and no
    // shot.
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
}

} // namespace vexium
