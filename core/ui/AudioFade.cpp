#include "core/ui/AudioFade.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vexium {

namespace {

// A share of `fadeTime` per real-time second; a fade of no length takes its whole step at once.
float FadeStep(const engine::AudioSource& source, float fadeTime) {
    if (fadeTime <= 0.0f) {
        return 1.0f;
    }
    return static_cast<float>(source.GetWorld().Time().UnscaledDeltaTime()) / fadeTime;
}

} // namespace

engine::Routine AudioFade::FadeOut(engine::AudioSource& audioSource, float fadeTime) {
    const engine::Ref<engine::AudioSource> source(audioSource);
    const float startVolume = audioSource.Volume();
    while (source && source->Volume() > 0.0f) {
        source->SetVolume(source->Volume() - startVolume * FadeStep(*source, fadeTime));
        co_await engine::NextFrame();
    }
    if (engine::AudioSource* const live = source.Get()) {
        live->Stop();
        live->SetVolume(startVolume);
    }
}

engine::Routine AudioFade::FadeIn(engine::AudioSource& audioSource, float fadeTime) {
    const engine::Ref<engine::AudioSource> source(audioSource);
    audioSource.SetVolume(0.0f);
    audioSource.Play();
    while (source && source->Volume() < 1.0f) {
        source->SetVolume(source->Volume() + FadeStep(*source, fadeTime));
        co_await engine::NextFrame();
    }
    if (engine::AudioSource* const live = source.Get()) {
        live->SetVolume(1.0f);
    }
}

} // namespace vexium
