// Sound through the mixer, on SDL's silent audio driver: every cue a tone, at the volume the
// audio system hands over, so a muted source (the music with its setting off) plays at zero.

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/desktop/MixerAudio.h"
#include "engine/persist/Resources.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// Exercises MixerAudio both directly through mixer_ and through an AudioSource in world_; each
// test gets a fresh device, backend and world.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the device opens because SDL reads the variable when its audio starts; the 1
        // overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device_ = engine::desktop::MixerDevice::Open();
        if (!device_) {
            GTEST_SKIP() << "SDL has no audio driver here";
        }
        auto backend = std::make_unique<engine::desktop::MixerAudio>(*device_, engine::desktop::ToneTable{});
        // The raw pointer is taken before the move: the audio system owns the backend afterwards,
        // and mixer_ stays valid only until TearDown replaces it.
        mixer_ = backend.get();
        world_.System<engine::AudioSystem>().SetBackend(std::move(backend));
    }
    void TearDown() override {
        // The backend was built on *device_, so it goes before the device does. TearDown also runs
        // after a skipped SetUp, where there is no device and no backend was set.
        if (device_) {
            world_.System<engine::AudioSystem>().SetBackend(nullptr);
        }
        device_.reset();
    }

    engine::World world_;
    std::unique_ptr<engine::desktop::MixerDevice> device_;
    engine::desktop::MixerAudio* mixer_ = nullptr;
};

TEST_F(MixerAudioTest, VoicesSoundAtTheirVolumeUntilStopped) {
    mixer_->Play(1, "Click", 0.5f, false);
    mixer_->Play(2, "MenuMusic", 1.0f, true);
    EXPECT_EQ(mixer_->VoiceVolume(1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(mixer_->VoiceVolume(2), MIX_MAX_VOLUME);
    mixer_->SetVolume(2, 0.0f);
    EXPECT_EQ(mixer_->VoiceVolume(2), 0);
    mixer_->Stop(2);
    // A silenced voice still reports 0, while a stopped one has no volume at all.
    EXPECT_EQ(mixer_->VoiceVolume(2), std::nullopt);
    mixer_->Stop(99); // unknown voices are ignored
    mixer_->SetPaused(99, true);
}

TEST_F(MixerAudioTest, AMutedSourcePlaysSilentlyAndUnmutingRaisesIt) {
    engine::GameObject& holder = world_.CreateGameObject("MenuMusic");
    engine::AudioSourceSettings settings;
    settings.clip = "MenuMusic";
    settings.loop = true;
    settings.playOnAwake = false;
    settings.mute = true;
    engine::AudioSource& music = holder.AddComponent<engine::AudioSource>(settings);
    // With playOnAwake off this step starts nothing, so the Play below takes voice 1.
    world_.Step(1.0 / 60.0);
    music.Play();
    // The first voice the audio system hands out.
    EXPECT_EQ(mixer_->VoiceVolume(1), 0);
    music.SetMute(false);
    EXPECT_EQ(mixer_->VoiceVolume(1), MIX_MAX_VOLUME);
}

TEST_F(MixerAudioTest, MoreVoicesThanChannelsLeaveTheRestSilent) {
    // The voices loop, so none ends and frees its channel for a later one.
    for (engine::AudioVoiceId voice = 1; voice <= engine::desktop::MixerAudio::kChannels + 5; ++voice) {
        mixer_->Play(voice, "PistolShoot", 1.0f, true);
    }
    EXPECT_TRUE(mixer_->VoiceVolume(engine::desktop::MixerAudio::kChannels).has_value());
    EXPECT_FALSE(mixer_->VoiceVolume(engine::desktop::MixerAudio::kChannels + 1).has_value());
}

} // namespace
