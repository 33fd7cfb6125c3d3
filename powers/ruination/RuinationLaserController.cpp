/*
 * Passes the strike and the end of a laser's animation on to whichever volley is using the laser.
 * It listens to the animator only while enabled, and each activation replaces both callbacks, so
 * one pooled laser can serve many volleys.
 */
#include "powers/ruination/RuinationLaserController.h"

#include "engine/render/Animator.h"

#include <string>

namespace vexium {

void RuinationLaserController::OnEnable() {
    if (engine::Animator* const animator = laserAnimator_.Get()) {
        damageEvent_ = animator->OnEvent(std::string(DamageEvent), [this] { HandleRuinationLaserDamage(); });
        endEvent_ = animator->OnEvent(std::string(EndEvent), [this] { HandleRuinationAnimationEnd(); });
    }
}

void RuinationLaserController::OnDisable() {
    damageEvent_.Disconnect();
    endEvent_.Disconnect();
}

void RuinationLaserController::ActivateLaser(LaserCallback handleDamageCallback,
                                             LaserCallback laserCompleteCallback) {
    // Both callbacks are replaced before the animator starts over, so events of the new run can't
    // reach the previous user of this laser.
    handleDamageCallback_ = std::move(handleDamageCallback);
    laserCompleteCallback_ = std::move(laserCompleteCallback);
    if (engine::Animator* const animator = laserAnimator_.Get()) {
        animator->Rebind();
    }
}

void RuinationLaserController::HandleRuinationLaserDamage() {
    // A laser that was never activated has empty callbacks, and calling an empty std::function
    // would throw.
    if (handleDamageCallback_) {
        handleDamageCallback_(*this);
    }
}

void RuinationLaserController::HandleRuinationAnimationEnd() {
    // The callback returns the laser to its pool, which may end this laser's life as a listener.
    const LaserCallback complete = laserCompleteCallback_;
    if (complete) {
        complete(*this);
    }
}

} // namespace vexium
