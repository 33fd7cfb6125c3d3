#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace vexium {

// The audio sources of the audio manager, one per music track and one per cue, each set up in the
// scene with its clip, volume and other settings.
struct AudioManagerSources {
    engine::Ref<engine::AudioSource> gameplayMusic;
    engine::Ref<engine::AudioSource> menuMusic;
    engine::Ref<engine::AudioSource> enemySpawnMark;
    engine::Ref<engine::AudioSource> enemySpawn;
    engine::Ref<engine::AudioSource> collectConsumables;
    engine::Ref<engine::AudioSource> collectCoins;
    engine::Ref<engine::AudioSource> shopAppear;
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::AudioSource> pistolShoot;
    engine::Ref<engine::AudioSource> shotgunShoot;
    engine::Ref<engine::AudioSource> rifleShoot;
    engine::Ref<engine::AudioSource> sniperShoot;
    engine::Ref<engine::AudioSource> lightWhipShoot;
    engine::Ref<engine::AudioSource> lopataShoot;
};

} // namespace vexium
