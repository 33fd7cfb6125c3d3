#include "enemies/shooters/ArtyController.h"

#include "enemies/shooters/ArtyDamageable.h"
#include "engine/core/Transform.h"

namespace vexium {

void ArtyController::SetParts(ArtyDamageable* artyDamageable, engine::Rigidbody2D& rb,
                              engine::GameObject& warningSign, bool isElite) {
    artyDamageable_.Reset(artyDamageable);
    rb_.Reset(&rb);
    warningSign_.Reset(&warningSign);
    isElite_ = isElite;
}

void ArtyController::OnEnable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void ArtyController::OnDisable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = {};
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
    // The shot cancels what the Arty was moving with at that moment.
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetVelocity(engine::Vector2::Zero());
    }
    const engine::Transform* const hero = ShotAim::HeroTransform();
    if (hero == nullptr) {
        return;
    }
    shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
    if (artyShoot_) {
        artyShoot_->RaiseEvent(shot_.position, shot_.direction, shot_.rotation, isElite_);
    }
}

} // namespace vexium
