#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/desktop/ToneTable.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::desktop {

// Keeps the mixer's audio device open while it lives.
class MixerDevice {
public:
    // Empty (with a log line) when no audio device can be opened.
    static std::unique_ptr<MixerDevice> Open();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice();

    int SampleRate() const { return sampleRate_; }

private:
    explicit MixerDevice(int sampleRate) : sampleRate_(sampleRate) {}
    int sampleRate_;
};

// Makes the engine's voices audible through SDL_mixer: each clip sounds as its generated tone
// (made once per clip), one mixer channel per voice, at the volume the audio system hands over,
// which already holds the source's mute (the game mutes music and drops cues by the player's
// device settings). Voices beyond the free channels stay silent.
class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    MixerAudio(const MixerDevice& device, ToneTable tones);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void Play(AudioVoiceId voice, std::string_view clip, float volume, bool loop) override;
    void Stop(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;

    // The mixer volume (0..128) a sounding voice plays at; empty once it has stopped.
    std::optional<int> VoiceVolume(AudioVoiceId voice) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* ChunkFor(std::string_view clip);
    std::optional<int> ChannelOf(AudioVoiceId voice) const;
    static int MixerVolume(float volume);

    int sampleRate_;
    ToneTable tones_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
    std::unordered_map<AudioVoiceId, int> channels_;
    std::vector<AudioVoiceId> channelVoice_; // by channel: the voice it was last given
};

} // namespace engine::desktop
