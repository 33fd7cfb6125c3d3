// The intro story of a new player: four slides, one a press, then the first run.

#include "flow/StartupTestSupport.h"
#include "popups/Narrative.h"
#include "popups/NarrativeAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using startup_test::GameSession;
using vexium::narrative_test::NarrativeEvents;

namespace {

// Plays the intro story in a full game session, from start-up to the hand-over to the first run.
// SetUp waits until the story's canvas is shown, and the tests then call NextStep or SkipAnimation
// directly in place of button presses and step the world for whatever takes time. Results are read
// from the slides shown, the log, the analytics file and the music's volume.
class NarrativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.StepUntil([&] { return session_.Shown("NarrativeCanvas"); }, 15.0));
        narrative_ = session_.World().FindObjectOfType<Narrative>();
        ASSERT_NE(narrative_, nullptr);
    }
    engine::GameObject& SlideObject(int index) const {
        // The found slide is used without a null check, so the index has to be one of the story's
        // slides, 1 to 4.
        return narrative_->GetTransform().Find("Slide" + std::to_string(index))->GetGameObject();
    }
    bool SlideShown(int index) const { return session_.Shown(("Slide" + std::to_string(index)).c_str()); }

    const save_test::TempFolder folder_;
    // Declared before the session, so the log is captured from the start of the boot on.
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    GameSession session_{folder_.Path()};
    Narrative* narrative_ = nullptr;
};

TEST_F(NarrativeTest, ThreePressesShowTheSlidesInTurnAndStartTheFirstRunHalfASecondLater) {
    EXPECT_TRUE(SlideShown(1));
    EXPECT_FALSE(SlideShown(2));
    narrative_->NextStep();
    EXPECT_FALSE(SlideShown(1));
    EXPECT_TRUE(SlideShown(2));
    narrative_->NextStep();
    EXPECT_FALSE(SlideShown(2));
    EXPECT_TRUE(SlideShown(3));
    narrative_->NextStep();
    EXPECT_TRUE(SlideShown(3)) << "the last slide shows over the third";
    EXPECT_TRUE(SlideShown(4));

    // 0.4 seconds is still inside the half-second wait; the further 0.2 allowed below takes it to
    // 0.6, past the end.
    session_.World().StepSeconds(0.4);
    EXPECT_TRUE(session_.Manager().IsLoading()) << "the hand-back waits half a second";
    EXPECT_FALSE(GameManager::GetGameStatus());
    ASSERT_TRUE(session_.StepUntil([] { return GameManager::GetGameStatus(); }, 0.2));
    EXPECT_FALSE(session_.Shown("NarrativeCanvas"));
    // Four steps for three presses: the first slide sends its step on being shown.
    EXPECT_EQ(NarrativeEvents(session_.World()),
              (std::vector<std::string>{"tutorial_narrative_step_1", "tutorial_narrative_step_2",
                                        "tutorial_narrative_step_3", "tutorial_narrative_step_4"}));
}

// The last slide's press used to run again on every further press: a second fade, a second step 4
// and a second first run.
TEST_F(NarrativeTest, PressesDuringTheLastHalfSecondAreIgnoredAndTheRunStartsOnce) {
    // Three presses lead to the last slide, where the half-second wait begins.
    for (int press = 0; press < 3; ++press) {
        narrative_->NextStep();
    }
    // Twenty frames of a sixtieth are a third of a second, so all of these presses fall within the
    // wait.
    for (int frame = 0; frame < 20; ++frame) {
        narrative_->NextStep();
        session_.World().Step(1.0 / 60.0);
    }
    ASSERT_TRUE(session_.BootUntilStartupOver());
    // An extra second gives a second run or a repeated step time to show up before the counts are
    // taken.
    session_.World().StepSeconds(1.0);
    EXPECT_TRUE(narrative_->HasHandedBack());
    EXPECT_EQ(log_.Count("GameManager: a run starts"), 1u);
    EXPECT_EQ(NarrativeEvents(session_.World()).size(), 4u);

    // Shown again after its end, it neither starts over nor hands back again.
    narrative_->GetGameObject().SetActive(true);
    narrative_->NextStep();
    session_.World().StepSeconds(1.0);
    EXPECT_EQ(log_.Count("GameManager: a run starts"), 1u);
    EXPECT_EQ(NarrativeEvents(session_.World()).size(), 4u);
}

TEST_F(NarrativeTest, MusicRisesUnderTheStoryAndFadesOnTheLastSlide) {
    const engine::AudioSource* const music = narrative_->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Clip(), "NarrativeMusic");
    EXPECT_TRUE(music->IsPlaying());
    session_.World().StepSeconds(1.0);
    EXPECT_GT(music->Volume(), 0.0f);
    EXPECT_LT(music->Volume(), 1.0f) << "five seconds to full volume";
    narrative_->NextStep();
    narrative_->NextStep();
    narrative_->NextStep();
    const float atLastSlide = music->Volume();
    session_.World().StepSeconds(0.25);
    EXPECT_TRUE(music->IsPlaying());
    // A steady fade would stand at half the volume after 0.25 of 0.5 seconds; three quarters
    // leaves room for frame timing.
    EXPECT_LT(music->Volume(), atLastSlide * 0.75f) << "half-way through a half-second fade";
    // 0.65 seconds since the last press, so the fade is over and the source must have stopped.
    session_.World().StepSeconds(0.4);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(NarrativeTest, SkipEndsTheAnimationOfTheSlideShown) {
    // Counts the skip triggers each slide's animator has received. Slide 2 is passed without a
    // skip and stays at 0, while two skips on slide 3 both count.
    const auto triggers = [this](int slide) {
        return SlideObject(slide).GetComponent<engine::Animator>()->TriggerCount(Narrative::Skip);
    };
    narrative_->SkipAnimation();
    narrative_->NextStep();
    narrative_->NextStep();
    narrative_->SkipAnimation();
    narrative_->SkipAnimation();
    EXPECT_EQ(triggers(1), 1);
    EXPECT_EQ(triggers(2), 0);
    EXPECT_EQ(triggers(3), 2);
}

} // namespace
