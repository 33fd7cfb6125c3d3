/*
 * Replays a pooled bolt's animation on each use and does nothing when no animator is set.
 */
#include "powers/supremacy/SupremacyLightningAnimation.h"

#include "engine/render/Animator.h"

namespace vexium {

void SupremacyLightningAnimation::PlayAnimation() {
    if (engine::Animator* const animator = lightningAnimator_.Get()) {
        animator->Rebind();
    }
}

} // namespace vexium
