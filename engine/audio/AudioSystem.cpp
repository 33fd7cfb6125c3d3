#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(AudioClipTable clips) : clips_(std::move(clips)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ForEachSource([](AudioSource& s) { s.RefreshVolumes(); });
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == listenerPaused_) {
        return;
    }
    listenerPaused_ = paused;
    ForEachSource([paused](AudioSource& s) {
        if (!s.IsPaused()) {
            s.ApplyPause(paused);
        }
    });
}

void AudioSystem::EarlyUpdate(World& world) {
    if (listenerPaused_) {
        return;
    }
    const double delta = world.Time().UnscaledDeltaTime();
    ForEachSource([this, delta](AudioSource& s) { s.Advance(*this, delta); });
}

template <class Fn> void AudioSystem::ForEachSource(Fn&& fn) {
    // A source may stop (and leave) or start (and join) while the list is visited: leavers leave a
    // hole, closed once no visit is under way, and joiners wait for the next visit.
    ++visiting_;
    const std::size_t count = sources_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AudioSource* s = sources_[i].Get()) {
            fn(*s);
        }
    }
    if (--visiting_ == 0) {
        std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    }
}

void AudioSystem::Register(AudioSource& source) {
    const bool known = std::any_of(sources_.begin(), sources_.end(),
                                   [&source](const Ref<AudioSource>& r) { return r.Get() == &source; });
    if (!known) {
        sources_.emplace_back(source);
    }
}

void AudioSystem::Unregister(const AudioSource& source) {
    if (visiting_ > 0) {
        for (Ref<AudioSource>& r : sources_) {
            if (r.Get() == &source) {
                r.Reset();
            }
        }
        return;
    }
    std::erase_if(sources_, [&source](const Ref<AudioSource>& r) { return !r || r.Get() == &source; });
}

AudioVoiceId AudioSystem::StartVoice(std::string_view clip, float volume, bool loop, bool paused) {
    const AudioVoiceId voice = nextVoice_++;
    if (backend_) {
        backend_->Play(voice, clip, volume * listenerVolume_, loop);
        if (paused || listenerPaused_) {
            backend_->SetPaused(voice, true);
        }
    }
    return voice;
}

void AudioSystem::StopVoice(AudioVoiceId voice) {
    if (backend_) {
        backend_->Stop(voice);
    }
}

void AudioSystem::SetVoiceVolume(AudioVoiceId voice, float volume) {
    if (backend_) {
        backend_->SetVolume(voice, volume * listenerVolume_);
    }
}

void AudioSystem::SetVoicePaused(AudioVoiceId voice, bool paused) {
    if (backend_) {
        backend_->SetPaused(voice, paused || listenerPaused_);
    }
}

void AudioSystem::SetVoiceLooping(AudioVoiceId voice, bool loop) {
    if (backend_) {
        backend_->SetLooping(voice, loop);
    }
}

void AudioSystem::SeekVoice(AudioVoiceId voice, double seconds) {
    if (backend_) {
        backend_->Seek(voice, seconds);
    }
}

} // namespace engine
