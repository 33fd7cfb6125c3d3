#include "core/scenes/ScreenFadeAnimationUnit.h"
#include "core/scenes/ScreenFadeImage.h"
#include "core/scenes/ScreenFadeSettingsSo.h"
#include "core/scenes/ScreenFadeType.h"
#include "core/scenes/ScreenFader.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Journal = std::vector<std::string>;

// Frames of an eighth of a second: the fades below last whole numbers of them.
constexpr double kFrame = 0.125;

engine::Prefab FadeTemplate() {
    return engine::Prefab("ScreenFade", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        auto& image = root.AddComponent<engine::Image>();
        image.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        root.AddComponent<ScreenFadeImage>().SetFadeImage(image);
    });
}

std::shared_ptr<const ScreenFadeSettingsSo> Settings(ScreenFadeAnimationUnit fadeIn,
                                                     ScreenFadeAnimationUnit fadeOut) {
    using Units = ScreenFadeSettingsSo::UnitsDictionary;
    return std::make_shared<const ScreenFadeSettingsSo>(Units(std::vector<Units::KeyValuePair>{
        {ScreenFadeType::FadeIn, fadeIn}, {ScreenFadeType::FadeOut, fadeOut}}));
}

class ScreenFaderTest : public ::testing::Test {
protected:
    // FadeIn: 4 frames, linear; FadeOut: 2 frames, linear.
    ScreenFaderTest()
        : ScreenFaderTest(Settings({0.5f, engine::Ease::Linear}, {0.25f, engine::Ease::Linear})) {}
    explicit ScreenFaderTest(std::shared_ptr<const ScreenFadeSettingsSo> settings) {
        fader_ = &world_.CreateGameObject("services").AddComponent<ScreenFader>();
        fader_->SetScreenFadeSettings(std::move(settings));
        fader_->SetScreenFadeTemplate(FadeTemplate());
    }

    void Initialize() {
        fader_->InitializeService();
        ASSERT_NE(Holder(), nullptr);
    }
    ScreenFadeImage* Holder() const { return fader_->ScreenFadeImageInstance(); }
    bool Shown() const { return Holder()->GetGameObject().ActiveSelf(); }
    float Alpha() const { return Holder()->FadeImage()->Alpha(); }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal_.push_back(what); };
    }
    void Frames(int count) { world_.StepFrames(count, kFrame); }

    engine::World world_;
    ScreenFader* fader_ = nullptr;
    Journal journal_;
};

TEST_F(ScreenFaderTest, InitialisationMakesOneHiddenTransparentImageThatSurvivesSceneLoads) {
    Initialize();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Holder()->GetGameObject().Scene(), engine::SceneManager::kPersistentScene);

    ScreenFadeImage* const first = Holder();
    fader_->InitializeService();
    EXPECT_EQ(Holder(), first);
    EXPECT_EQ(world_.FindObjectsOfType<ScreenFadeImage>(true).size(), 1u);
}

TEST_F(ScreenFaderTest, FadeInCoversTheScreenOverItsTimeThenCallsBack) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    EXPECT_TRUE(fader_->IsAnimating());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(journal_.empty());

    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(fader_->IsAnimating());
    EXPECT_EQ(journal_, Journal{"in"});

    Frames(4);
    EXPECT_EQ(journal_, Journal{"in"});
}

TEST_F(ScreenFaderTest, FadeOutStartsOpaqueEndsTransparentAndHidesTheImage) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out"));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(journal_, Journal{"out"});
}

TEST_F(ScreenFaderTest, AFadeRunsOnRealTimeWhileTheGameIsPaused) {
    Initialize();
    world_.Time().SetTimeScale(0.0f);
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(journal_, Journal{"in"});
}

TEST_F(ScreenFaderTest, AFadeRequestedDuringAnotherWaitsForItsCallbackThenStartsFromItsOwnStart) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out"));
    fader_->FadeScreen(ScreenFadeType::FadeIn, [this] {
        journal_.push_back("in");
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    });
    EXPECT_EQ(fader_->QueuedFades(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f); // the fade out is not disturbed

    Frames(1);
    EXPECT_EQ(journal_, Journal{"out"});
    EXPECT_EQ(fader_->QueuedFades(), 0u);
    EXPECT_TRUE(fader_->IsAnimating());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(2);
    EXPECT_EQ(journal_, (Journal{"out", "in"}));
    EXPECT_FALSE(fader_->IsAnimating());
}

TEST_F(ScreenFaderTest, QueuedFadesPlayInRequestOrder) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in 1"));
    fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out"));
    fader_->FadeScreen(ScreenFadeType::FadeIn, nullptr);
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in 2"));

    Frames(4 + 2 + 4 + 4);

    EXPECT_EQ(journal_, (Journal{"in 1", "out", "in 2"}));
    EXPECT_FALSE(fader_->IsAnimating());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(ScreenFaderTest, InstantFadePlaysTheRunningFadeToItsEndAndLeavesTheQueue) {
    Initialize();
    fader_->InstantFadeScreen(ScreenFadeType::FadeIn);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    fader_->InstantFadeScreen(ScreenFadeType::FadeOut);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out"));
    Frames(1);
    fader_->InstantFadeScreen(ScreenFadeType::FadeIn);
    // The running fade's callback has run and the queued fade has taken over.
    EXPECT_EQ(journal_, Journal{"in"});
    EXPECT_EQ(fader_->QueuedFades(), 0u);
    EXPECT_TRUE(fader_->IsAnimating());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    Frames(2);
    EXPECT_EQ(journal_, (Journal{"in", "out"}));
    EXPECT_FALSE(Shown());
}

TEST_F(ScreenFaderTest, DestroyingTheFaderStopsTheFadeWhereItIsAndDropsTheQueue) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out"));
    Frames(1);
    ScreenFadeImage* const holder = Holder();

    world_.Destroy(fader_->GetGameObject());
    Frames(1); // the fade moves once more before the end of the frame destroys the fader
    const float stoppedAt = holder->FadeImage()->Alpha();
    EXPECT_FLOAT_EQ(stoppedAt, 0.5f);

    Frames(8);
    EXPECT_FLOAT_EQ(holder->FadeImage()->Alpha(), stoppedAt);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ScreenFaderTest, AFadeWhoseImageIsDestroyedMidWayStillCallsBack) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    Frames(1);
    world_.Destroy(Holder()->GetGameObject());
    Frames(4);
    EXPECT_EQ(journal_, Journal{"in"});
    EXPECT_FALSE(fader_->IsAnimating());
}

TEST_F(ScreenFaderTest, WithoutAFadeImageAFadeIsReportedAndCountsAsPlayedAtOnce) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    EXPECT_EQ(journal_, Journal{"in"});
    EXPECT_FALSE(fader_->IsAnimating());
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(ScreenFaderTest, FadeAnimationTimeIsTheConfiguredTime) {
    EXPECT_FLOAT_EQ(fader_->FadeAnimationTime(ScreenFadeType::FadeIn), 0.5f);
    EXPECT_FLOAT_EQ(fader_->FadeAnimationTime(ScreenFadeType::FadeOut), 0.25f);
}

TEST(ScreenFadeAnimationUnit, DefaultsToOneSecondInSine) {
    const ScreenFadeAnimationUnit unit;
    EXPECT_FLOAT_EQ(unit.AnimationTime(), 1.0f);
    EXPECT_EQ(unit.AnimationEase(), engine::Ease::InSine);
}

class ScreenFaderEaseTest : public ScreenFaderTest {
protected:
    ScreenFaderEaseTest()
        : ScreenFaderTest(Settings({1.0f, engine::Ease::OutBack}, {0.5f, engine::Ease::InSine})) {}
};

TEST_F(ScreenFaderEaseTest, TheFadeFollowsItsEaseAndItsTransparencyStaysWithinZeroAndOne) {
    Initialize();
    fader_->FadeScreen(ScreenFadeType::FadeOut, nullptr);
    Frames(2);
    EXPECT_NEAR(Alpha(), 1.0f - engine::EvaluateEase(engine::Ease::InSine, 0.5f), 1e-5f);
    Frames(2);

    // OutBack overshoots its end; the image never goes past opaque.
    fader_->FadeScreen(ScreenFadeType::FadeIn, nullptr);
    bool overshot = false;
    for (int frame = 1; frame <= 8; ++frame) {
        Frames(1);
        EXPECT_LE(Alpha(), 1.0f) << frame;
        EXPECT_GE(Alpha(), 0.0f) << frame;
        overshot = overshot || engine::EvaluateEase(engine::Ease::OutBack, frame / 8.0f) > 1.0f;
    }
    EXPECT_TRUE(overshot);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(ScreenFaderTest, AKindMissingFromTheSettingsIsAConfigurationError) {
    using Units = ScreenFadeSettingsSo::UnitsDictionary;
    fader_->SetScreenFadeSettings(std::make_shared<const ScreenFadeSettingsSo>(
        Units(std::vector<Units::KeyValuePair>{{ScreenFadeType::FadeIn, {}}})));
    Initialize();
    EXPECT_THROW(fader_->FadeAnimationTime(ScreenFadeType::FadeOut), std::out_of_range);
    EXPECT_THROW(fader_->FadeScreen(ScreenFadeType::FadeOut, Note("out")), std::out_of_range);
    EXPECT_FALSE(fader_->IsAnimating());
    // The fader still works for the kinds it knows.
    fader_->FadeScreen(ScreenFadeType::FadeIn, Note("in"));
    Frames(8);
    EXPECT_EQ(journal_, Journal{"in"});
}

} // namespace
