#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

namespace vexium {

// Volume fades of an audio source, as routines the caller starts on one of its own components.
// Each runs its first step at once and then one step a frame, on the real-time clock: sound goes on
// while the game stands still, and so do its fades. A source destroyed meanwhile ends the fade.
class AudioFade {
public:
    AudioFade() = delete;

    // From the source's volume down to silence over `fadeTime` seconds; then the source stops and
    // gets its old volume back for its next play. A silent source stops at once.
    static engine::Routine FadeOut(engine::AudioSource& audioSource, float fadeTime);
    // Starts the source silent and raises it to full volume over `fadeTime` seconds.
    static engine::Routine FadeIn(engine::AudioSource& audioSource, float fadeTime);
};

} // namespace vexium
