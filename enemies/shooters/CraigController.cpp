/*
 * Repeats a pause, a warning and a shot from each enable until the component is disabled. Fire
 * raises the shot first and triggers the animation after it, without touching movement.
 */
#include "enemies/shooters/CraigController.h"

#include "engine/core/Transform.h"

namespace vexium {

void CraigController::OnEnable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void CraigController::OnDisable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = {};
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
}

engine::Routine CraigController::ShootRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(PauseSeconds);
        if (engine::GameObject* const sign = warningSign_.Get()) {
            sign->SetActive(true);
        }
        co_await engine::WaitForSeconds(WarningSeconds);
        Fire();
    }
}

void CraigController::Fire() {
    // Hidden before the hero check, because the early return below would otherwise leave the sign
    // showing through the next pause.
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(false);
    }
    const engine::Transform* const hero = ShotAim::HeroTransform(run_.get());
    if (hero == nullptr) {
        return;
    }
    shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
    if (craigShoot_) {
        craigShoot_->RaiseEvent(shot_.position, shot_.direction, shot_.rotation, isElite_);
    }
    // The trigger does not depend on the channel: it is set whenever there was a hero to aim at.
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Shoot);
    }
}

} // namespace vexium
