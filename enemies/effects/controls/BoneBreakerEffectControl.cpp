/*
 * Restarts the bone animator's clip on both activation and deactivation, and leaves the completion
 * callback uncalled.
 */
#include "enemies/effects/controls/BoneBreakerEffectControl.h"

#include "enemies/effects/controls/AnimatorRestart.h"

namespace vexium {

void BoneBreakerEffectControl::ActivateEffect(CompleteCallback /*completeCallback*/) {
    RestartAnimator(boneBreakerAnimator_);
}

void BoneBreakerEffectControl::DeactivateEffect() {
    RestartAnimator(boneBreakerAnimator_);
}

} // namespace vexium
