/*
 * Restarts the animator's clip on activation and leaves the completion callback uncalled.
 */
#include "enemies/effects/controls/BrainDerailleurEffectControl.h"

#include "enemies/effects/controls/AnimatorRestart.h"

namespace vexium {

void BrainDerailleurEffectControl::ActivateEffect(CompleteCallback /*completeCallback*/) {
    RestartAnimator(brainDerailleurAnimator_);
}

} // namespace vexium
