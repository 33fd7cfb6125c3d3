#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records what the audio system asks of the real sound device.
struct BackendJournal {
    struct Call {
        std::string what;
        AudioVoiceId voice = 0;
        std::string clip;
        float volume = 0.0f;
        bool flag = false;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(BackendJournal& journal) : journal_(journal) {}
    void Play(AudioVoiceId voice, std::string_view clip, float volume, bool loop) override {
        journal_.calls.push_back({"play", voice, std::string(clip), volume, loop});
    }
    void Stop(AudioVoiceId voice) override { journal_.calls.push_back({"stop", voice, {}, 0.0f, false}); }
    void SetVolume(AudioVoiceId voice, float volume) override {
        journal_.calls.push_back({"volume", voice, {}, volume, false});
    }
    void SetPaused(AudioVoiceId voice, bool paused) override {
        journal_.calls.push_back({"pause", voice, {}, 0.0f, paused});
    }

private:
    BackendJournal& journal_;
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : audio_(world_.AddSystem<AudioSystem>()) {
        audio_.Clips().SetLength("shot", 0.25);
        audio_.Clips().SetLength("theme", 2.0);
    }

    AudioSource& MakeSource(std::string name, AudioSourceSettings settings = {}) {
        return world_.CreateGameObject(std::move(name)).AddComponent<AudioSource>(std::move(settings));
    }

    World world_;
    AudioSystem& audio_;
};

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithScaledVolume) {
    AudioSource& gun = MakeSource("Gun", {.volume = 0.8f, .playOnAwake = false});
    world_.Step(0.1);
    gun.PlayOneShot("shot");
    world_.Step(0.1);
    gun.PlayOneShot("shot", 0.5f);

    const std::vector<AudioPlayEvent> expected = {
        {"shot", "Gun", 0.8f, true, false, false, 0.1},
        {"shot", "Gun", 0.4f, true, false, false, 0.2},
    };
    ASSERT_EQ(audio_.History().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(audio_.History()[i].clip, expected[i].clip);
        EXPECT_EQ(audio_.History()[i].source, expected[i].source);
        EXPECT_FLOAT_EQ(audio_.History()[i].volume, expected[i].volume);
        EXPECT_TRUE(audio_.History()[i].oneShot);
        EXPECT_NEAR(audio_.History()[i].time, expected[i].time, 1e-6);
    }
    // The source's own clip never started: a one-shot does not touch it.
    EXPECT_EQ(gun.Time(), 0.0);
    EXPECT_TRUE(gun.IsPlaying());
    // The first shot (0.25 s) ends at 0.35, the second at 0.45.
    world_.Step(0.2);
    EXPECT_TRUE(gun.IsPlaying());
    world_.Step(0.1);
    EXPECT_FALSE(gun.IsPlaying());

    audio_.ClearHistory();
    EXPECT_TRUE(audio_.History().empty());
}

TEST_F(AudioTest, LoopedClipKeepsPlayingAndWrapsItsTime) {
    AudioSource& music = MakeSource("Music", {.clip = "theme", .volume = 0.6f, .loop = true});
    ASSERT_EQ(audio_.History().size(), 1u) << "play on awake starts the clip when the source is enabled";
    const AudioPlayEvent& played = audio_.History().front();
    EXPECT_EQ(played.clip, "theme");
    EXPECT_TRUE(played.loop);
    EXPECT_FALSE(played.oneShot);
    EXPECT_FLOAT_EQ(played.volume, 0.6f);

    world_.StepFrames(25, 0.1); // 2.5 s of a 2 s clip
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.5, 1e-6);
    EXPECT_EQ(audio_.History().size(), 1u) << "looping is not a new start";
}

TEST_F(AudioTest, ClipEndsAfterItsLengthInRealTimeEvenWithGameTimeStopped) {
    world_.Time().SetTimeScale(0.0f);
    AudioSource& jingle = MakeSource("Jingle", {.clip = "theme"});
    world_.StepFrames(19, 0.1);
    EXPECT_TRUE(jingle.IsPlaying());
    EXPECT_NEAR(jingle.Time(), 1.9, 1e-6);
    world_.Step(0.1);
    EXPECT_FALSE(jingle.IsPlaying());
    EXPECT_EQ(jingle.Time(), 0.0) << "a finished clip is back at the start";
    EXPECT_EQ(world_.Time().Time(), 0.0);
}

TEST_F(AudioTest, UnknownClipsLastTheDefaultLength) {
    AudioSource& source = MakeSource("Beep", {.clip = "never-measured"});
    world_.StepSeconds(AudioClipTable::kDefaultLength - 0.1, 0.05);
    EXPECT_TRUE(source.IsPlaying());
    world_.StepSeconds(0.1, 0.05);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PauseHoldsTimeAndStopOrSetTimeRewinds) {
    AudioSource& music = MakeSource("Music", {.clip = "theme"});
    world_.StepFrames(5, 0.1);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    world_.StepFrames(30, 0.1);
    EXPECT_NEAR(music.Time(), 0.5, 1e-6);
    music.UnPause();
    world_.StepFrames(2, 0.1);
    EXPECT_NEAR(music.Time(), 0.7, 1e-6);

    music.SetTime(0.0);
    EXPECT_EQ(music.Time(), 0.0);
    EXPECT_TRUE(music.IsPlaying());

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0.0);

    // Set while stopped, the position is where the next Play starts.
    music.SetTime(1.5);
    music.Play();
    world_.StepFrames(4, 0.1);
    EXPECT_NEAR(music.Time(), 1.9, 1e-6);
    // Playing again while playing restarts from the beginning.
    music.Play();
    EXPECT_EQ(music.Time(), 0.0);
}

TEST_F(AudioTest, MutedSourceStillPlaysAndRecordsItsMute) {
    AudioSource& music = MakeSource("Music", {.clip = "theme", .playOnAwake = false});
    music.SetMute(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_EQ(audio_.History().size(), 1u);
    EXPECT_TRUE(audio_.History().front().muted);
}

TEST_F(AudioTest, DisablingStopsAndReEnablingPlaysOnAwakeAgain) {
    AudioSource& music = MakeSource("Music", {.clip = "theme"});
    world_.Step(0.5);
    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());

    LogCapture log(LogCapture::Echo::Off);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));

    music.SetEnabled(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0.0);
    EXPECT_EQ(audio_.History().size(), 2u);
}

TEST_F(AudioTest, PlayingWithoutAClipWarnsAndDoesNothing) {
    AudioSource& silent = MakeSource("Silent");
    LogCapture log(LogCapture::Echo::Off);
    silent.Play();
    silent.PlayOneShot("");
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_TRUE(audio_.History().empty());
    EXPECT_EQ(log.Count("without a clip"), 2u);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySource) {
    AudioSource& music = MakeSource("Music", {.clip = "theme"});
    world_.StepFrames(3, 0.1);
    audio_.SetListenerPaused(true);
    world_.StepFrames(30, 0.1);
    EXPECT_NEAR(music.Time(), 0.3, 1e-6);
    audio_.SetListenerPaused(false);
    world_.Step(0.1);
    EXPECT_NEAR(music.Time(), 0.4, 1e-6);
}

TEST_F(AudioTest, BackendHearsFinalVolumesAndTheEndOfEachVoice) {
    BackendJournal journal;
    audio_.SetBackend(std::make_unique<RecordingBackend>(journal));
    audio_.SetListenerVolume(0.5f);
    AudioSource& source = MakeSource("Gun", {.volume = 0.8f, .playOnAwake = false});
    source.PlayOneShot("shot", 0.5f);
    ASSERT_EQ(journal.calls.size(), 1u);
    const AudioVoiceId voice = journal.calls[0].voice;
    EXPECT_EQ(journal.calls[0].what, "play");
    EXPECT_EQ(journal.calls[0].clip, "shot");
    EXPECT_FLOAT_EQ(journal.calls[0].volume, 0.8f * 0.5f * 0.5f);
    EXPECT_FALSE(journal.calls[0].flag);

    source.SetMute(true);
    ASSERT_EQ(journal.calls.size(), 2u);
    EXPECT_EQ(journal.calls[1], (BackendJournal::Call{"volume", voice, {}, 0.0f, false}));

    world_.StepFrames(3, 0.1);
    ASSERT_EQ(journal.calls.size(), 3u);
    EXPECT_EQ(journal.calls[2], (BackendJournal::Call{"stop", voice, {}, 0.0f, false}));

    source.SetVolume(1.0f); // nothing plays: nothing to tell
    EXPECT_EQ(journal.calls.size(), 3u);
}

TEST(AudioInAPlainWorld, EveryWorldCanPlayWithoutSetUp) {
    World world; // the world brings its audio system along
    LogCapture log(LogCapture::Echo::Off);
    AudioSource& source =
        world.CreateGameObject("Lonely").AddComponent<AudioSource>(AudioSourceSettings{"theme"});
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(log.Contains("without an AudioSystem"));
    EXPECT_EQ(world.System<AudioSystem>().History().size(), 1u);
}

TEST(AudioClipTable, KnownLengthsDefaultsAndInvalidInput) {
    AudioClipTable table(0.5);
    table.SetLength("a", 3.0);
    table.SetLength("b", -1.0);
    EXPECT_EQ(table.Length("a"), 3.0);
    EXPECT_EQ(table.Length("b"), 0.5);
    EXPECT_FALSE(table.Contains("b"));
    EXPECT_EQ(AudioClipTable(0.0).DefaultLength(), AudioClipTable::kDefaultLength);
}

} // namespace
} // namespace engine
