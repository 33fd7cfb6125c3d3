/*
 * Restarts the animator's clip on activation and leaves the completion callback uncalled.
 */
#include "enemies/effects/controls/ReloadTaserEffectControl.h"

#include "enemies/effects/controls/AnimatorRestart.h"

namespace vexium {

void ReloadTaserEffectControl::ActivateEffect(CompleteCallback /*completeCallback*/) {
    RestartAnimator(brainDerailleurAnimator_);
}

} // namespace vexium
