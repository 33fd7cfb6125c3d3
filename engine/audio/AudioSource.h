#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

// How a source starts out; objects built from templates set these before the source wakes.
struct AudioSourceSettings {
    std::string clip = {};
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
};

// Plays clips from a scene object: one clip of its own (Play, Stop, Pause, loop) and any number of
// overlapping one-shots on top. It needs the world's AudioSystem, which advances it in real
// time, so sound keeps going while game time stands still. Like the engine's sources it starts
// its clip by itself when enabled unless play-on-awake is switched off, and disabling it stops
// everything it plays.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSourceSettings settings);

    const std::string& Clip() const { return clip_; }
    // Takes effect at the next Play; what plays now goes on.
    void SetClip(std::string clip) { clip_ = std::move(clip); }

    float Volume() const { return volume_; }
    // Clamped to 0..1; applies at once to everything the source plays.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    // A muted source keeps playing (and keeps time), silently.
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the source's clip: from the position set while stopped (see SetTime), or from the
    // start when it was already playing or paused. Un-pauses the source.
    void Play();
    // Stops the clip and every one-shot, and rewinds to the start.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    // Plays `clip` once over whatever plays already, at the source volume times `volumeScale`.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);

    // Whether the clip or a one-shot is sounding (false while paused). A clip that does not loop
    // stops once its length has passed.
    bool IsPlaying() const;
    // The position in seconds within the source's clip.
    double Time() const;
    // Seeks the playing clip, or sets where the next Play starts; clamped to the clip.
    void SetTime(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        AudioVoiceId id = 0;
        std::string clip;
        double length = 0.0;
        double position = 0.0;
        float scale = 1.0f;
    };

    AudioSystem* FindAudioSystem(std::string_view action) const;
    bool CanPlay(std::string_view action, std::string_view clip) const;
    float VoiceVolume(const Voice& voice) const;
    // Called by the system each frame with the real time that passed.
    void Advance(AudioSystem& audio, double seconds);
    void RefreshVolumes();
    void ApplyPause(bool paused);
    void StopVoices();

    std::string clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    double startPosition_ = 0.0;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

} // namespace engine
