#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(AudioSourceSettings settings)
    : clip_(std::move(settings.clip)), volume_(std::clamp(settings.volume, 0.0f, 1.0f)), mute_(settings.mute),
      loop_(settings.loop), playOnAwake_(settings.playOnAwake) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    RefreshVolumes();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (main_) {
        if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) {
            audio->SetVoiceLooping(main_->id, loop);
        }
    }
}

AudioSystem* AudioSource::FindAudioSystem(std::string_view /*action*/) const {
    // Playing brings the world's audio system along.
    return &GetWorld().System<AudioSystem>();
}

bool AudioSource::CanPlay(std::string_view action, std::string_view clip) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + GetGameObject().Name() + "': cannot " + std::string(action) +
                     " while disabled");
        return false;
    }
    if (clip.empty()) {
        Log::Warning("AudioSource on '" + GetGameObject().Name() + "': " + std::string(action) +
                     " without a clip");
        return false;
    }
    return true;
}

float AudioSource::VoiceVolume(const Voice& voice) const {
    return mute_ ? 0.0f : volume_ * voice.scale;
}

void AudioSource::Play() {
    if (!CanPlay("play", clip_)) {
        return;
    }
    AudioSystem* audio = FindAudioSystem("play");
    if (audio == nullptr) {
        return;
    }
    audio->Register(*this);
    const double length = audio->Clips().Length(clip_);
    double start = startPosition_;
    if (main_) {
        audio->StopVoice(main_->id);
        main_.reset();
        start = 0.0;
    }
    startPosition_ = 0.0;
    if (paused_) {
        paused_ = false;
        for (const Voice& v : oneShots_) {
            audio->SetVoicePaused(v.id, false);
        }
    }
    Voice voice{0, clip_, length, std::min(start, length), 1.0f};
    voice.id = audio->StartVoice(clip_, VoiceVolume(voice), loop_, false);
    if (voice.position > 0.0) {
        audio->SeekVoice(voice.id, voice.position);
    }
    audio->Record(
        {clip_, GetGameObject().Name(), volume_, false, loop_, mute_, GetWorld().Time().UnscaledTime()});
    main_ = std::move(voice);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (!CanPlay("play a one-shot", clip)) {
        return;
    }
    AudioSystem* audio = FindAudioSystem("play a one-shot");
    if (audio == nullptr) {
        return;
    }
    audio->Register(*this);
    Voice voice{0, std::string(clip), audio->Clips().Length(clip), 0.0, std::max(volumeScale, 0.0f)};
    voice.id = audio->StartVoice(clip, VoiceVolume(voice), false, paused_);
    audio->Record({voice.clip, GetGameObject().Name(), volume_ * voice.scale, true, false, mute_,
                   GetWorld().Time().UnscaledTime()});
    oneShots_.push_back(std::move(voice));
}

void AudioSource::StopVoices() {
    AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
    if (audio != nullptr) {
        if (main_) {
            audio->StopVoice(main_->id);
        }
        for (const Voice& v : oneShots_) {
            audio->StopVoice(v.id);
        }
    }
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Stop() {
    StopVoices();
    paused_ = false;
    startPosition_ = 0.0;
}

void AudioSource::Pause() {
    if (paused_ || (!main_ && oneShots_.empty())) {
        return;
    }
    paused_ = true;
    ApplyPause(true);
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    ApplyPause(false);
}

void AudioSource::ApplyPause(bool paused) {
    AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
    if (audio == nullptr) {
        return;
    }
    if (main_) {
        audio->SetVoicePaused(main_->id, paused);
    }
    for (const Voice& v : oneShots_) {
        audio->SetVoicePaused(v.id, paused);
    }
}

void AudioSource::RefreshVolumes() {
    if (!main_ && oneShots_.empty()) {
        return;
    }
    AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
    if (audio == nullptr) {
        return;
    }
    if (main_) {
        audio->SetVoiceVolume(main_->id, VoiceVolume(*main_));
    }
    for (const Voice& v : oneShots_) {
        audio->SetVoiceVolume(v.id, VoiceVolume(v));
    }
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (main_.has_value() || !oneShots_.empty());
}

double AudioSource::Time() const {
    return main_ ? main_->position : startPosition_;
}

void AudioSource::SetTime(double seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    const double clamped = std::max(seconds, 0.0);
    if (main_) {
        main_->position = std::min(clamped, main_->length);
        if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) {
            audio->SeekVoice(main_->id, main_->position);
        }
        return;
    }
    const AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
    const double length = audio != nullptr && !clip_.empty() ? audio->Clips().Length(clip_) : clamped;
    startPosition_ = std::min(clamped, length);
}

void AudioSource::Advance(AudioSystem& audio, double seconds) {
    if (paused_) {
        return;
    }
    if (main_) {
        main_->position += seconds;
        if (main_->position >= main_->length) {
            if (loop_) {
                main_->position = std::fmod(main_->position, main_->length);
            } else {
                audio.StopVoice(main_->id);
                main_.reset();
            }
        }
    }
    std::erase_if(oneShots_, [&audio, seconds](Voice& v) {
        v.position += seconds;
        if (v.position < v.length) {
            return false;
        }
        audio.StopVoice(v.id);
        return true;
    });
}

void AudioSource::OnEnable() {
    if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) {
        audio->Register(*this);
    }
    if (playOnAwake_ && !clip_.empty()) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) {
        audio->Unregister(*this);
    }
}

} // namespace engine
