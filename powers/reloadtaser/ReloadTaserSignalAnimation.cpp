/*
 * Restarts a signal's animation by rebinding its animator, and does nothing without one.
 */
#include "powers/reloadtaser/ReloadTaserSignalAnimation.h"

#include "engine/render/Animator.h"

namespace vexium {

void ReloadTaserSignalAnimation::PlayAnimation() {
    if (engine::Animator* const animator = signalAnimator_.Get()) {
        animator->Rebind();
    }
}

} // namespace vexium
