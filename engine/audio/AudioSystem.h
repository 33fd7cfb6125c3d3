#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioPlayEvent.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

// The world's sound: clip lengths, the listener (a global volume and pause), the backend that
// makes the sound, and a history of every clip started, which headless runs and tests read.
// Advances the enabled audio sources at the start of each frame by the real frame time.
class AudioSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Sound; }
    explicit AudioSystem(AudioClipTable clips = AudioClipTable{});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    AudioClipTable& Clips() { return clips_; }
    const AudioClipTable& Clips() const { return clips_; }

    // Null runs headless. Install it before anything plays: voices already started are not
    // handed over to the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    const std::vector<AudioPlayEvent>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

    float ListenerVolume() const { return listenerVolume_; }
    // Clamped to 0..1; scales every source.
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return listenerPaused_; }
    // Holds every source where it is (its own pause state is kept) until un-paused.
    void SetListenerPaused(bool paused);

    void EarlyUpdate(World& world) override;

private:
    friend class AudioSource;

    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);
    AudioVoiceId StartVoice(std::string_view clip, float volume, bool loop, bool paused);
    void StopVoice(AudioVoiceId voice);
    void SetVoiceVolume(AudioVoiceId voice, float volume);
    void SetVoicePaused(AudioVoiceId voice, bool paused);
    void SetVoiceLooping(AudioVoiceId voice, bool loop);
    void SeekVoice(AudioVoiceId voice, double seconds);
    void Record(AudioPlayEvent event) { history_.push_back(std::move(event)); }
    template <class Fn> void ForEachSource(Fn&& fn);

    AudioClipTable clips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioPlayEvent> history_;
    std::vector<Ref<AudioSource>> sources_;
    int visiting_ = 0;
    AudioVoiceId nextVoice_ = 1;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

} // namespace engine
