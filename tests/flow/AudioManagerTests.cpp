#include "flow/playback/AudioManager.h"

#include "data/hub/DataController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace vexium;

namespace {

using Operation = void (*)(AudioManager&);

constexpr float kCueVolume = 0.5f;
constexpr double kCueLength = 0.4;
constexpr double kMusicLength = 30.0;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio().Clips().SetDefaultLength(kCueLength);
        AudioManagerSources sources;
        sources.gameplayMusic = &MakeSource("gameplayMusic", true);
        sources.menuMusic = &MakeSource("menuMusic", true);
        sources.enemySpawnMark = &MakeSource("enemySpawnMark", false);
        sources.enemySpawn = &MakeSource("enemySpawn", false);
        sources.collectConsumables = &MakeSource("collectConsumables", false);
        sources.collectCoins = &MakeSource("collectCoins", false);
        sources.shopAppear = &MakeSource("shopAppear", false);
        sources.click = &MakeSource("click", false);
        sources.pistolShoot = &MakeSource("pistolShoot", false);
        sources.shotgunShoot = &MakeSource("shotgunShoot", false);
        sources.rifleShoot = &MakeSource("rifleShoot", false);
        sources.sniperShoot = &MakeSource("sniperShoot", false);
        sources.lightWhipShoot = &MakeSource("lightWhipShoot", false);
        sources.lopataShoot = &MakeSource("lopataShoot", false);
        manager_ = &world_.CreateGameObject("AudioManager").AddComponent<AudioManager>(sources);
    }

    engine::AudioSystem& Audio() { return world_.System<engine::AudioSystem>(); }

    // The player-data hub, loaded, as at boot: its device settings come from the preference store.
    DataController& LoadHub() {
        DataController& hub = world_.CreateGameObject("DataController").AddComponent<DataController>();
        hub.LoadData();
        return hub;
    }

    void StoreSetting(const char* key, std::optional<int> value) {
        if (value) {
            world_.Prefs().SetInt(key, *value);
        }
    }

    engine::AudioSource& Source(const std::string& name) const { return *sources_.at(Index(name)); }

    std::vector<engine::AudioPlayEvent> PlayedBy(const std::string& source) {
        std::vector<engine::AudioPlayEvent> played;
        for (const engine::AudioPlayEvent& event : Audio().History()) {
            if (event.source == source) {
                played.push_back(event);
            }
        }
        return played;
    }

    engine::World world_;
    AudioManager* manager_ = nullptr;

private:
    engine::AudioSource& MakeSource(const std::string& name, bool music) {
        engine::AudioSourceSettings settings;
        settings.clip = name + ".ogg";
        settings.volume = music ? 1.0f : kCueVolume;
        settings.loop = music;
        settings.playOnAwake = false;
        if (music) {
            Audio().Clips().SetLength(settings.clip, kMusicLength);
        }
        engine::AudioSource& source =
            world_.CreateGameObject(name).AddComponent<engine::AudioSource>(settings);
        names_.push_back(name);
        sources_.push_back(&source);
        return source;
    }

    std::size_t Index(const std::string& name) const {
        return static_cast<std::size_t>(std::find(names_.begin(), names_.end(), name) - names_.begin());
    }

    std::vector<std::string> names_;
    std::vector<engine::AudioSource*> sources_;
};

// Every cue, its source, and whether it waits for its source's previous one to end.
struct CueCase {
    std::string name;
    Operation cue;
    std::string source;
    bool skippedWhilePlaying;
};

void PrintTo(const CueCase& cueCase, std::ostream* os) {
    *os << cueCase.name;
}

const std::vector<CueCase>& AllCues() {
    static const std::vector<CueCase> cues = {
        {"Pistol", [](AudioManager& m) { m.PistolShootFX(); }, "pistolShoot", false},
        {"Shotgun", [](AudioManager& m) { m.ShotgunShootFX(); }, "shotgunShoot", false},
        {"Rifle", [](AudioManager& m) { m.RifleShootFX(); }, "rifleShoot", false},
        {"Sniper", [](AudioManager& m) { m.SniperShootFX(); }, "sniperShoot", false},
        {"LightWhip", [](AudioManager& m) { m.LightWhipShootFX(); }, "lightWhipShoot", false},
        {"Lopata", [](AudioManager& m) { m.LopataShootFX(); }, "lopataShoot", false},
        {"EnemySpawnMark", [](AudioManager& m) { m.EnemySpawnMarkFX(); }, "enemySpawnMark", true},
        {"EnemySpawn", [](AudioManager& m) { m.EnemySpawnFX(); }, "enemySpawn", true},
        {"CollectConsumables", [](AudioManager& m) { m.CollectConsumablesFX(); }, "collectConsumables", true},
        {"CollectCoins", [](AudioManager& m) { m.CollectCoinsFX(); }, "collectCoins", true},
        {"ShopAppear", [](AudioManager& m) { m.ShopAppearFX(); }, "shopAppear", false},
        {"Click", [](AudioManager& m) { m.ClickFX(); }, "click", false},
    };
    return cues;
}

class AudioManagerCueTest : public AudioManagerTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(AudioManagerCueTest, PlaysItsSourcesOwnClipOnceAsAOneShotAtFullScale) {
    GetParam().cue(*manager_);

    ASSERT_EQ(Audio().History().size(), 1u);
    const engine::AudioPlayEvent& played = Audio().History().front();
    EXPECT_EQ(played.source, GetParam().source);
    EXPECT_EQ(played.clip, GetParam().source + ".ogg");
    EXPECT_TRUE(played.oneShot);
    // The source's own volume, scaled by 1.
    EXPECT_FLOAT_EQ(played.volume, kCueVolume);
}

TEST_P(AudioManagerCueTest, TenInOneFrameOverlapUnlessTheCueWaitsForItsSource) {
    for (int i = 0; i < 10; ++i) {
        GetParam().cue(*manager_);
    }

    EXPECT_EQ(PlayedBy(GetParam().source).size(), GetParam().skippedWhilePlaying ? 1u : 10u);
}

TEST_P(AudioManagerCueTest, PlaysAgainOnceThePreviousOneHasEnded) {
    GetParam().cue(*manager_);
    world_.StepSeconds(kCueLength + 0.1);
    ASSERT_FALSE(Source(GetParam().source).IsPlaying());

    GetParam().cue(*manager_);

    EXPECT_EQ(PlayedBy(GetParam().source).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cues, AudioManagerCueTest, ::testing::ValuesIn(AllCues()),
                         [](const ::testing::TestParamInfo<CueCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

TEST_F(AudioManagerTest, AWaitingCueIsAlsoHeldBackByItsSourcesOwnClip) {
    Source("collectCoins").Play();
    Audio().ClearHistory();

    manager_->CollectCoinsFX();
    manager_->PistolShootFX();
    Source("pistolShoot").Play();
    manager_->PistolShootFX();

    EXPECT_TRUE(PlayedBy("collectCoins").empty());
    EXPECT_EQ(PlayedBy("pistolShoot").size(), 3u);
}

// The sound-effects gate, as the hub reads it from the preference store or, without a hub, as the
// store itself holds it: on while the stored value is 1 or missing.
struct GateCase {
    std::string name;
    std::optional<int> stored;
    bool on;
};

void PrintTo(const GateCase& gateCase, std::ostream* os) {
    *os << gateCase.name;
}

class AudioManagerSfxGateTest : public AudioManagerTest,
                                public ::testing::WithParamInterface<std::tuple<GateCase, bool>> {};

TEST_P(AudioManagerSfxGateTest, EveryCueFollowsTheSoundSetting) {
    const auto& [gate, withHub] = GetParam();
    StoreSetting("sfxStatus", gate.stored);
    if (withHub) {
        LoadHub();
    }

    for (const CueCase& cue : AllCues()) {
        cue.cue(*manager_);
    }

    EXPECT_EQ(Audio().History().size(), gate.on ? AllCues().size() : 0u);
}

const std::vector<GateCase> kGates = {
    {"Missing", std::nullopt, true},
    {"One", 1, true},
    {"Zero", 0, false},
    {"OtherValue", 2, false},
};

INSTANTIATE_TEST_SUITE_P(Settings, AudioManagerSfxGateTest,
                         ::testing::Combine(::testing::ValuesIn(kGates), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<GateCase, bool>>& caseInfo) {
                             return std::get<0>(caseInfo.param).name +
                                    (std::get<1>(caseInfo.param) ? "WithHub" : "WithoutHub");
                         });

TEST_F(AudioManagerTest, CuesFollowTheHubsSoundSwitchAtOnce) {
    DataController& hub = LoadHub();

    hub.ChangeDeviceSfxStatus();
    manager_->ClickFX();
    manager_->CollectCoinsFX();
    EXPECT_TRUE(Audio().History().empty());

    hub.ChangeDeviceSfxStatus();
    manager_->ClickFX();
    manager_->CollectCoinsFX();
    EXPECT_EQ(Audio().History().size(), 2u);
}

TEST_F(AudioManagerTest, TheSoundSettingDoesNotGateTheMusic) {
    StoreSetting("sfxStatus", 0);

    manager_->PlayMenuMusic();

    EXPECT_TRUE(Source("menuMusic").IsPlaying());
    EXPECT_FALSE(Source("menuMusic").Mute());
}

// The two tracks and their operations.
struct TrackCase {
    std::string name;
    std::string source;
    std::string otherSource;
    Operation play;
    Operation stop;
    Operation unMute;
};

void PrintTo(const TrackCase& trackCase, std::ostream* os) {
    *os << trackCase.name;
}

const std::vector<TrackCase> kTracks = {
    {"Menu", "menuMusic", "gameplayMusic", [](AudioManager& m) { m.PlayMenuMusic(); },
     [](AudioManager& m) { m.StopMenuMusic(); }, [](AudioManager& m) { m.UnMuteMenuMusic(); }},
    {"Gameplay", "gameplayMusic", "menuMusic", [](AudioManager& m) { m.PlayGameplayMusic(); },
     [](AudioManager& m) { m.StopGameplayMusic(); }, [](AudioManager& m) { m.UnMuteGamePlayMusic(); }},
};

class AudioManagerMusicTest : public AudioManagerTest,
                              public ::testing::WithParamInterface<std::tuple<TrackCase, GateCase, bool>> {};

TEST_P(AudioManagerMusicTest, PlaysFromTheStartMutedExactlyWhileTheMusicSettingIsOff) {
    const auto& [track, gate, withHub] = GetParam();
    StoreSetting("musicStatus", gate.stored);
    if (withHub) {
        LoadHub();
    }

    track.play(*manager_);

    const std::vector<engine::AudioPlayEvent> played = PlayedBy(track.source);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played.front().oneShot);
    EXPECT_EQ(played.front().muted, !gate.on);
    EXPECT_TRUE(Source(track.source).IsPlaying());
    EXPECT_EQ(Source(track.source).Mute(), !gate.on);
    EXPECT_DOUBLE_EQ(Source(track.source).Time(), 0.0);
    EXPECT_FALSE(Source(track.otherSource).IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Settings, AudioManagerMusicTest,
                         ::testing::Combine(::testing::ValuesIn(kTracks), ::testing::ValuesIn(kGates),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<TrackCase, GateCase, bool>>& caseInfo) {
                             return std::get<0>(caseInfo.param).name + std::get<1>(caseInfo.param).name +
                                    (std::get<2>(caseInfo.param) ? "WithHub" : "WithoutHub");
                         });

class AudioManagerTrackTest : public AudioManagerTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(AudioManagerTrackTest, PlayingAgainRewindsToTheStart) {
    engine::AudioSource& source = Source(GetParam().source);
    GetParam().play(*manager_);
    world_.StepSeconds(2.0);
    ASSERT_GT(source.Time(), 1.9);

    GetParam().play(*manager_);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);

    // A stopped track set to start elsewhere still starts from the beginning.
    GetParam().stop(*manager_);
    source.SetTime(5.0);
    GetParam().play(*manager_);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    EXPECT_EQ(PlayedBy(GetParam().source).size(), 3u);
}

TEST_P(AudioManagerTrackTest, StopEndsOnlyItsOwnTrack) {
    manager_->PlayMenuMusic();
    manager_->PlayGameplayMusic();

    GetParam().stop(*manager_);

    EXPECT_FALSE(Source(GetParam().source).IsPlaying());
    EXPECT_TRUE(Source(GetParam().otherSource).IsPlaying());
}

TEST_P(AudioManagerTrackTest, SwitchingTheMusicOnUnmutesTheTrackWhereItIs) {
    DataController& hub = LoadHub();
    hub.ChangeDeviceMusicStatus(); // off
    engine::AudioSource& source = Source(GetParam().source);
    GetParam().play(*manager_);
    ASSERT_TRUE(source.Mute());
    world_.StepSeconds(1.0);
    const double position = source.Time();

    hub.ChangeDeviceMusicStatus(); // on
    GetParam().unMute(*manager_);

    EXPECT_FALSE(source.Mute());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), position);
    EXPECT_EQ(PlayedBy(GetParam().source).size(), 1u);

    hub.ChangeDeviceMusicStatus(); // off again
    GetParam().unMute(*manager_);
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_P(AudioManagerTrackTest, UnmutingAStoppedTrackDoesNotStartIt) {
    StoreSetting("musicStatus", 0);
    engine::AudioSource& source = Source(GetParam().source);

    GetParam().unMute(*manager_);
    EXPECT_TRUE(source.Mute());

    world_.Prefs().SetInt("musicStatus", 1);
    GetParam().unMute(*manager_);
    EXPECT_FALSE(source.Mute());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Audio().History().empty());
}

INSTANTIATE_TEST_SUITE_P(Tracks, AudioManagerTrackTest, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<TrackCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

TEST_F(AudioManagerTest, SourcesMissingFromTheScenePlayNothing) {
    AudioManager::ResetInstance();
    AudioManager& bare = world_.CreateGameObject("BareAudioManager").AddComponent<AudioManager>();
    world_.Destroy(Source("click").GetGameObject());
    world_.Destroy(Source("menuMusic").GetGameObject());
    world_.Step(1.0 / 60.0);
    Audio().ClearHistory();

    const std::vector<Operation> music = {
        [](AudioManager& m) { m.PlayMenuMusic(); },   [](AudioManager& m) { m.PlayGameplayMusic(); },
        [](AudioManager& m) { m.StopMenuMusic(); },   [](AudioManager& m) { m.StopGameplayMusic(); },
        [](AudioManager& m) { m.UnMuteMenuMusic(); }, [](AudioManager& m) { m.UnMuteGamePlayMusic(); }};
    for (const Operation operation : music) {
        operation(bare);
    }
    for (const CueCase& cue : AllCues()) {
        cue.cue(bare);
    }
    EXPECT_TRUE(Audio().History().empty());

    // The scene-set manager still plays what is left and skips what is gone.
    manager_->ClickFX();
    manager_->PlayMenuMusic();
    manager_->PistolShootFX();
    ASSERT_EQ(Audio().History().size(), 1u);
    EXPECT_EQ(Audio().History().front().source, "pistolShoot");
}

TEST_F(AudioManagerTest, ALaterCopyLeavesTheInstanceInUse) {
    ASSERT_EQ(AudioManager::I(), manager_);
    const engine::Ref<engine::GameObject> copy(world_.CreateGameObject("Copy"));
    copy->AddComponent<AudioManager>();

    world_.Step(1.0 / 60.0);

    EXPECT_FALSE(copy);
    EXPECT_EQ(AudioManager::I(), manager_);
}

} // namespace
