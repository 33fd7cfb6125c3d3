/*
 * Rebinds the animator each time a spread shows the signal, and does nothing without one.
 */
#include "powers/brainderailleur/BrainDerailleurSignalAnimation.h"

#include "engine/render/Animator.h"

namespace vexium {

void BrainDerailleurSignalAnimation::PlayAnimation() {
    if (engine::Animator* const animator = signalAnimator_.Get()) {
        animator->Rebind();
    }
}

} // namespace vexium
