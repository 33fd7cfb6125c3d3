#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "flow/playback/AudioManagerSources.h"

#include <utility>

namespace vexium {

// Plays the game's two music tracks and its one-shot sound cues, each on its own audio source set
// up in the scene; the rest of the game asks for them by name. It honours the player's device
// settings: music plays muted while the music setting is off, and no cue plays at all while the
// sound-effects setting is off. A source missing from the scene plays nothing.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    AudioManager() = default;
    explicit AudioManager(AudioManagerSources sources) : sources_(std::move(sources)) {}

    // Scene set-up.
    void SetSources(AudioManagerSources sources) { sources_ = std::move(sources); }
    const AudioManagerSources& Sources() const { return sources_; }

    // Muted exactly while the music setting is off, rewound to the start and played.
    void PlayMenuMusic();
    void PlayGameplayMusic();
    void StopMenuMusic();
    void StopGameplayMusic();
    // Muted exactly while the music setting is off, without restarting the track; for when the
    // setting changes.
    void UnMuteMenuMusic();
    void UnMuteGamePlayMusic();

    // Cues: the source's own clip once, as a one-shot at volume 1, only while the sound-effects
    // setting is on. Shots, the chest appearance and clicks overlap freely; the spawn and pickup
    // cues are not started while their source still plays a previous one, so a burst of them in
    // one frame sounds once.
    void PistolShootFX();
    void ShotgunShootFX();
    void RifleShootFX();
    void SniperShootFX();
    void LightWhipShootFX();
    void LopataShootFX();
    void EnemySpawnMarkFX();
    void EnemySpawnFX();
    void CollectConsumablesFX();
    void CollectCoinsFX();
    void ShopAppearFX();
    void ClickFX();
    // The click cue of a button, on the audio manager in use; nothing in a scene without one.
    static void PlayClick();

protected:
    AudioManager& GetCurrentInstance() override { return *this; }
    // The instance in use follows the music setting's changes.
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Overlap { Free, SkipWhilePlaying };

    void OnMusicStatusChanged();
    void PlayMusic(const engine::Ref<engine::AudioSource>& track) const;
    void ApplyMusicMute(const engine::Ref<engine::AudioSource>& track) const;
    void PlayCue(const engine::Ref<engine::AudioSource>& cue, Overlap overlap) const;

    AudioManagerSources sources_;
};

} // namespace vexium
