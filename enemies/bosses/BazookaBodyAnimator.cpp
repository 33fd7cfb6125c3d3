/*
 * Fires the body's animation triggers and keeps the warning sign in step with them: on for the
 * wind-up, off for the dash. Animator and sign are tested separately, so either works without the
 * other.
 */
#include "enemies/bosses/BazookaBodyAnimator.h"

namespace vexium {

void BazookaBodyAnimator::AnimateMovement() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(MovementTrigger);
    }
}

void BazookaBodyAnimator::AnimateChargePreparation() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(ChargePreparationTrigger);
    }
    ShowWarning(true);
}

void BazookaBodyAnimator::AnimateCharge() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(ChargeTrigger);
    }
    ShowWarning(false);
}

bool BazookaBodyAnimator::WarningShown() const {
    const engine::GameObject* const sign = warningSign_.Get();
    return sign != nullptr && sign->ActiveSelf();
}

// A wind-up cut short by disabling never reaches AnimateCharge, so the sign is hidden here too.
void BazookaBodyAnimator::OnDisable() {
    ShowWarning(false);
}

void BazookaBodyAnimator::ShowWarning(bool show) {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(show);
    }
}

} // namespace vexium
