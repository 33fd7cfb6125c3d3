/*
 * Restarts the line's animation by rebinding its animator, if there is one.
 */
#include "powers/effects/PooledSignalLine.h"

#include "engine/render/Animator.h"

namespace vexium {

void PooledSignalLine::PlayAnimation() {
    if (engine::Animator* const animator = signalAnimator_.Get()) {
        animator->Rebind();
    }
}

} // namespace vexium
