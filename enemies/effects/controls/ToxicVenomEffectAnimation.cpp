/*
 * Clears particles left from an earlier use before playing, so a reused object shows no old
 * bubbles.
 */
#include "enemies/effects/controls/ToxicVenomEffectAnimation.h"

namespace vexium {

void ToxicVenomEffectAnimation::ActivateEffect(CompleteCallback /*completeCallback*/) {
    if (engine::ParticleSystem* const particle = animationParticle_.Get()) {
        particle->Clear();
        particle->Play();
    }
}

} // namespace vexium
