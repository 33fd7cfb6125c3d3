/*
 * Plays synthesised tones through SDL_mixer. MixerDevice opens the audio output, and its sample
 * rate is what MixerAudio makes its tones at, one cached chunk per clip. Play records which voice
 * has which channel in two places, `channels_` by voice and `channelVoice_` by channel, and the
 * later calls reach a voice through ChannelOf, which wants both to agree.
 */
#include "engine/desktop/MixerAudio.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine::desktop {

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Desktop: no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Desktop: no sound: ") + Mix_GetError());
        // The subsystem was started above, so a failed open has to give it back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 44100;
    Uint16 format = 0;
    int channels = 0;
    // The device may open at another rate than the one asked for, so the real one is read back.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(MixerAudio::kChannels);
    return std::unique_ptr<MixerDevice>(new MixerDevice(frequency));
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::MixerAudio(const MixerDevice& device, ToneTable tones)
    : sampleRate_(device.SampleRate()), tones_(std::move(tones)), channelVoice_(kChannels, 0) {}

MixerAudio::~MixerAudio() {
    // Chunks must not be freed while a channel plays them.
    Mix_HaltChannel(-1);
}

int MixerAudio::MixerVolume(float volume) {
    // Out-of-range volumes are clamped first; SDL_mixer's maximum is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerAudio::ChunkFor(std::string_view clip) {
    if (const auto it = chunks_.find(clip); it != chunks_.end()) {
        return it->second.get();
    }
    const std::vector<unsigned char> wav = SynthesiseWav(tones_.Find(clip), sampleRate_);
    // The stream reads `wav` in place, so the bytes must live until the load is done. The 1 passed
    // to the load makes it close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) {
        Log::Warning("Desktop: cannot make the tone of '" + std::string(clip) + "': " + Mix_GetError());
    }
    // A failed chunk is stored as null too, so a bad clip warns once and is not made again.
    return chunks_.emplace(std::string(clip), chunk).first->second.get();
}

std::optional<int> MixerAudio::ChannelOf(AudioVoiceId voice) const {
    const auto it = channels_.find(voice);
    // A voice that played to its end still passes until its channel is reused or it is stopped.
    if (it == channels_.end() || channelVoice_[static_cast<std::size_t>(it->second)] != voice) {
        return std::nullopt;
    }
    return it->second;
}

void MixerAudio::Play(AudioVoiceId voice, std::string_view clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return;
    }
    // The first -1 takes any free channel; as a loop count, -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return; // every channel busy: this voice stays silent
    }
    Mix_Volume(channel, MixerVolume(volume));
    // The channel may have served a voice that ended; that voice no longer owns it.
    std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
    channels_[voice] = channel;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
}

void MixerAudio::Stop(AudioVoiceId voice) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
    // Done even when no channel was found, so a stopped voice leaves no entry behind.
    channels_.erase(voice);
}

void MixerAudio::SetVolume(AudioVoiceId voice, float volume) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, MixerVolume(volume));
    }
}

void MixerAudio::SetPaused(AudioVoiceId voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) {
        if (paused) {
            Mix_Pause(*channel);
        } else {
            Mix_Resume(*channel);
        }
    }
}

std::optional<int> MixerAudio::VoiceVolume(AudioVoiceId voice) const {
    const auto channel = ChannelOf(voice);
    // Separates a voice that has ended from a paused one, which SDL_mixer still counts as playing.
    if (!channel || Mix_Playing(*channel) == 0) {
        return std::nullopt;
    }
    // A volume of -1 only asks for the current value and changes nothing.
    return Mix_Volume(*channel, -1);
}

} // namespace engine::desktop
