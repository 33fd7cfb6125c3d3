#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Names one sounding clip (a source's clip or one of its one-shots) towards the backend.
using AudioVoiceId = std::uint64_t;

// What actually makes sound. The audio system stays the authority on what plays and for how
// long; a backend only mirrors it. Volumes are final: source volume, one-shot scale, mute and
// listener volume already applied. A call naming a voice the backend does not know (one started
// before it was installed, or one that already ended) is to be ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(AudioVoiceId voice, std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetVolume(AudioVoiceId /*voice*/, float /*volume*/) {}
    virtual void SetPaused(AudioVoiceId /*voice*/, bool /*paused*/) {}
    virtual void SetLooping(AudioVoiceId /*voice*/, bool /*loop*/) {}
    // Moves a voice to a position in seconds within its clip.
    virtual void Seek(AudioVoiceId /*voice*/, double /*seconds*/) {}
};

} // namespace engine
