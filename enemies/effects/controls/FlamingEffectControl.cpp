/*
 * Switches the animator on and off with the effect, and runs the completion callback inside the
 * activating call, so callers need their records in place beforehand.
 */
#include "enemies/effects/controls/FlamingEffectControl.h"

namespace vexium {

void FlamingEffectControl::ActivateEffect(CompleteCallback completeCallback) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetEnabled(true);
    }
    if (completeCallback) {
        completeCallback();
    }
}

void FlamingEffectControl::DeactivateEffect() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetEnabled(false);
    }
}

} // namespace vexium
