#include "flow/playback/AudioManager.h"

#include "core/events/PubSubService.h"
#include "data/hub/DeviceMusicStatusChangedEvent.h"
#include "flow/playback/AudioDeviceSettings.h"

namespace vexium {

void AudioManager::PlayMenuMusic() {
    PlayMusic(sources_.menuMusic);
}

void AudioManager::PlayGameplayMusic() {
    PlayMusic(sources_.gameplayMusic);
}

void AudioManager::StopMenuMusic() {
    if (engine::AudioSource* const track = sources_.menuMusic.Get()) {
        track->Stop();
    }
}

void AudioManager::StopGameplayMusic() {
    if (engine::AudioSource* const track = sources_.gameplayMusic.Get()) {
        track->Stop();
    }
}

void AudioManager::Awake() {
    SingletonComponent::Awake();
    if (I() == this) {
        PubSubService::RegisterListener<DeviceMusicStatusChangedEvent>(this,
                                                                       &AudioManager::OnMusicStatusChanged);
    }
}

void AudioManager::OnDestroy() {
    PubSubService::UnregisterListener<DeviceMusicStatusChangedEvent>(this,
                                                                     &AudioManager::OnMusicStatusChanged);
}

void AudioManager::OnMusicStatusChanged() {
    UnMuteMenuMusic();
    UnMuteGamePlayMusic();
}

void AudioManager::UnMuteMenuMusic() {
    ApplyMusicMute(sources_.menuMusic);
}

void AudioManager::UnMuteGamePlayMusic() {
    ApplyMusicMute(sources_.gameplayMusic);
}

void AudioManager::PistolShootFX() {
    PlayCue(sources_.pistolShoot, Overlap::Free);
}

void AudioManager::ShotgunShootFX() {
    PlayCue(sources_.shotgunShoot, Overlap::Free);
}

void AudioManager::RifleShootFX() {
    PlayCue(sources_.rifleShoot, Overlap::Free);
}

void AudioManager::SniperShootFX() {
    PlayCue(sources_.sniperShoot, Overlap::Free);
}

void AudioManager::LightWhipShootFX() {
    PlayCue(sources_.lightWhipShoot, Overlap::Free);
}

void AudioManager::LopataShootFX() {
    PlayCue(sources_.lopataShoot, Overlap::Free);
}

void AudioManager::EnemySpawnMarkFX() {
    PlayCue(sources_.enemySpawnMark, Overlap::SkipWhilePlaying);
}

void AudioManager::EnemySpawnFX() {
    PlayCue(sources_.enemySpawn, Overlap::SkipWhilePlaying);
}

void AudioManager::CollectConsumablesFX() {
    PlayCue(sources_.collectConsumables, Overlap::SkipWhilePlaying);
}

void AudioManager::CollectCoinsFX() {
    PlayCue(sources_.collectCoins, Overlap::SkipWhilePlaying);
}

void AudioManager::ShopAppearFX() {
    PlayCue(sources_.shopAppear, Overlap::Free);
}

void AudioManager::ClickFX() {
    PlayCue(sources_.click, Overlap::Free);
}

void AudioManager::PlayClick() {
    if (AudioManager* const audio = I()) {
        audio->ClickFX();
    }
}

void AudioManager::PlayMusic(const engine::Ref<engine::AudioSource>& track) const {
    engine::AudioSource* const source = track.Get();
    if (source == nullptr) {
        return;
    }
    ApplyMusicMute(track);
    source->SetTime(0.0);
    source->Play();
}

void AudioManager::ApplyMusicMute(const engine::Ref<engine::AudioSource>& track) const {
    if (engine::AudioSource* const source = track.Get()) {
        source->SetMute(!AudioDeviceSettings::MusicStatus(GetWorld()));
    }
}

void AudioManager::PlayCue(const engine::Ref<engine::AudioSource>& cue, Overlap overlap) const {
    engine::AudioSource* const source = cue.Get();
    if (source == nullptr || !AudioDeviceSettings::SfxStatus(GetWorld())) {
        return;
    }
    if (overlap == Overlap::SkipWhilePlaying && source->IsPlaying()) {
        return;
    }
    source->PlayOneShot(source->Clip(), 1.0f);
}

} // namespace vexium
