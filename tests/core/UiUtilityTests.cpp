// The small interface pieces: the pop-up count-down, the audio fades, the frame-rate read-out, the
// start-of-run overlay, the scrolling image, scroll-view focusing and the flashing transition
// screen.

#include "core/ui/AnimCountDown.h"
#include "core/ui/AudioFade.h"
#include "core/ui/FpsTracker.h"
#include "core/ui/GameStartTransnition.h"
#include "core/ui/ImageScroller.h"
#include "core/ui/ScrollViewFocusFunctions.h"
#include "core/ui/TransitionScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;

namespace {

constexpr double kSixtieth = 1.0 / 60.0;

class UiUtilityTest : public ::testing::Test {
protected:
    // A component on a new object set up while inactive.
    template <class T> T& Make(const std::string& name) {
        engine::GameObject& object = world_.CreateGameObject(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    void Seconds(double seconds, double frame = kSixtieth) { world_.StepSeconds(seconds, frame); }

    engine::World world_;
};

TEST_F(UiUtilityTest, CountDownReleasesAfterItsWaitInGameTime) {
    AnimCountDown& countDown = Make<AnimCountDown>("Gain");
    int releases = 0;
    const ListenerToken token;
    countDown.OnRelease.AddListener(token,
                                    [&releases, &countDown](AnimCountDown& sender, AnimCountDown& argument) {
                                        EXPECT_EQ(&sender, &countDown);
                                        EXPECT_EQ(&argument, &countDown);
                                        ++releases;
                                    });
    countDown.GetGameObject().SetActive(true);
    Seconds(0.5);
    world_.Time().SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(releases, 0);
    world_.Time().SetTimeScale(1.0f);
    Seconds(0.55);
    EXPECT_EQ(releases, 1);

    // Switched off part-way, it starts over the next time and never raises for the old wait.
    countDown.GetGameObject().SetActive(false);
    countDown.GetGameObject().SetActive(true);
    Seconds(0.6);
    countDown.GetGameObject().SetActive(false);
    countDown.GetGameObject().SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(releases, 1);
    Seconds(0.45);
    EXPECT_EQ(releases, 2);
}

class AudioFadeTest : public UiUtilityTest {
protected:
    AudioFadeTest() {
        engine::AudioSourceSettings settings;
        settings.clip = "Music";
        settings.loop = true;
        settings.playOnAwake = false;
        engine::GameObject& object = world_.CreateGameObject("Music");
        source_ = &object.AddComponent<engine::AudioSource>(settings);
        runner_ = &object;
    }
    void Start(engine::Routine routine) { source_->StartRoutine(std::move(routine)); }

    engine::AudioSource* source_ = nullptr;
    engine::GameObject* runner_ = nullptr;
};

TEST_F(AudioFadeTest, FadeInReachesFullVolumeInItsFadeTimeEvenWhileTheGameIsPaused) {
    world_.Time().SetTimeScale(0.0f);
    Seconds(kSixtieth);
    Start(AudioFade::FadeIn(*source_, 1.0f));
    EXPECT_TRUE(source_->IsPlaying());
    Seconds(10 * kSixtieth);
    EXPECT_NEAR(source_->Volume(), 11.0f / 60.0f, 1e-4f); // one sixtieth a frame, the first at once
    Seconds(0.9);
    EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
}

TEST_F(AudioFadeTest, FadeOutSilencesStopsAndGivesTheVolumeBack) {
    source_->SetVolume(0.8f);
    source_->Play();
    Seconds(kSixtieth);
    Start(AudioFade::FadeOut(*source_, 0.5f));
    Seconds(0.25);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_NEAR(source_->Volume(), 0.4f, 0.8f / 30.0f);
    Seconds(0.3);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(source_->Volume(), 0.8f);
}

TEST_F(AudioFadeTest, FadeOutOfASilentSourceStopsItAtOnce) {
    source_->SetVolume(0.0f);
    source_->Play();
    Start(AudioFade::FadeOut(*source_, 0.5f));
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
}

TEST(FpsTrackerTest, RateIsRoundedHalfToEven) {
    EXPECT_EQ(FpsTracker::FormatRate(60.0f), "60");
    EXPECT_EQ(FpsTracker::FormatRate(59.6f), "60");
    EXPECT_EQ(FpsTracker::FormatRate(62.5f), "62");
    EXPECT_EQ(FpsTracker::FormatRate(63.5f), "64");
}

TEST_F(UiUtilityTest, FpsTrackerShowsTheRateOfTheLastFrame) {
    FpsTracker& tracker = Make<FpsTracker>("Fps");
    engine::Text& text = tracker.GetGameObject().AddComponent<engine::Text>();
    tracker.SetFpsText(text);
    tracker.GetGameObject().SetActive(true);
    Seconds(0.3);
    EXPECT_EQ(text.GetText(), "60");
    Seconds(0.3, 1.0 / 30.0);
    EXPECT_EQ(text.GetText(), "30");
}

TEST_F(UiUtilityTest, StartTransnitionShowsTheOverlayForItsDurationAndMoreInRealTime) {
    GameStartTransnition& transnition = Make<GameStartTransnition>("Transnition");
    engine::GameObject& overlay = world_.CreateGameObject("Overlay");
    engine::Animator& animator = overlay.AddComponent<engine::Animator>();
    transnition.SetTransnition(overlay, &animator);
    transnition.GetGameObject().SetActive(true);
    EXPECT_FALSE(overlay.ActiveSelf());

    world_.Time().SetTimeScale(0.0f);
    transnition.StartTransnition();
    EXPECT_TRUE(overlay.ActiveSelf());
    Seconds(1.5);
    transnition.StartTransnition(); // over again, from the beginning
    Seconds(2.6);
    EXPECT_EQ(animator.TriggerCount(GameStartTransnition::End), 0);
    Seconds(0.1);
    EXPECT_EQ(animator.TriggerCount(GameStartTransnition::End), 1);
    EXPECT_TRUE(overlay.ActiveSelf());
    Seconds(0.71);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(transnition.IsRunning());
}

TEST_F(UiUtilityTest, ImageScrollerMovesTheUvRectInGameTime) {
    ImageScroller& scroller = Make<ImageScroller>("Background");
    engine::RawImage& image = scroller.GetGameObject().AddComponent<engine::RawImage>();
    image.SetUvRect({0.0f, 0.0f, 2.0f, 3.0f});
    scroller.SetImage(image);
    scroller.SetSpeed(0.5f, -1.0f);
    scroller.GetGameObject().SetActive(true);
    Seconds(1.0, 0.125);
    EXPECT_NEAR(image.UvRect().x, 0.5f, 1e-5f);
    EXPECT_NEAR(image.UvRect().y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(image.UvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(image.UvRect().height, 3.0f);
    world_.Time().SetTimeScale(0.0f);
    Seconds(1.0, 0.125);
    EXPECT_NEAR(image.UvRect().x, 0.5f, 1e-5f);
}

// A vertical list 400 high in a viewport 100 high.
class ScrollFocusTest : public UiUtilityTest {
protected:
    ScrollFocusTest() {
        engine::GameObject& canvas = world_.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& viewport = engine::CreateUiObject(world_, "Viewport", &canvas.GetTransform());
        engine::EnsureRectTransform(viewport).SetSizeDelta({100.0f, 100.0f});
        engine::GameObject& content = engine::CreateUiObject(world_, "Content", &viewport.GetTransform());
        content_ = &engine::EnsureRectTransform(content);
        content_->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content_->SetPivot({0.0f, 1.0f});
        content_->SetSizeDelta({100.0f, 400.0f});
        scroll_ = &viewport.AddComponent<engine::ScrollRect>();
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->SetVerticalNormalizedPosition(1.0f);
    }
    engine::RectTransform& Item(float y) {
        engine::GameObject& item = engine::CreateUiObject(world_, "Item", &content_->GetTransform());
        engine::RectTransform& rect = engine::EnsureRectTransform(item);
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetSizeDelta({50.0f, 20.0f});
        rect.SetAnchoredPosition({0.0f, -(400.0f - y)});
        return rect;
    }

    engine::RectTransform* content_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollFocusTest, FocusPositionCentresThePointAsFarAsTheContentAllows) {
    const struct {
        float y;
        float expected;
    } cases[] = {{0.0f, 0.0f}, {400.0f, 1.0f}, {200.0f, 0.5f}, {125.0f, 0.25f}, {30.0f, 0.0f}};
    for (const auto& c : cases) {
        const engine::Vector2 position =
            ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll_, {10.0f, c.y});
        EXPECT_FLOAT_EQ(position.y, c.expected) << c.y;
        EXPECT_FLOAT_EQ(position.x, scroll_->NormalizedPosition().x) << "the axis that does not scroll";
    }
}

TEST_F(ScrollFocusTest, ContentThatFitsKeepsThePosition) {
    content_->SetSizeDelta({100.0f, 80.0f});
    const engine::Vector2 before = scroll_->NormalizedPosition();
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll_, {10.0f, 70.0f}), before);
}

TEST_F(ScrollFocusTest, FocusOnAnItemUsesItsCentre) {
    engine::RectTransform& item = Item(125.0f);
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll_, item).y, 0.25f, 1e-5f);
}

TEST_F(ScrollFocusTest, FocusRoutineEasesThereInOneOverSpeedSecondsOfRealTime) {
    world_.Time().SetTimeScale(0.0f);
    scroll_->StartRoutine(ScrollViewFocusFunctions::FocusAtPointRoutine(*scroll_, {10.0f, 125.0f}, 3.0f));
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
    Seconds(1.0 / 6.0);
    const float halfway = scroll_->VerticalNormalizedPosition();
    // Half the time covers three quarters of the way.
    EXPECT_NEAR(halfway, 1.0f - 0.75f * 0.75f, 0.03f);
    Seconds(1.0 / 6.0 + kSixtieth);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.25f);
}

class TransitionScreenTest : public UiUtilityTest {
protected:
    TransitionScreenTest() : screen_(Make<TransitionScreen>("Flash")) {
        image_ = &screen_.GetGameObject().AddComponent<engine::Image>();
        image_->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        screen_.SetImage(*image_);
        screen_.SetTransitionDuration(0.5f);
        screen_.GetGameObject().SetActive(true);
    }
    float Alpha() const { return image_->Alpha(); }

    TransitionScreen& screen_;
    engine::Image* image_ = nullptr;
};

TEST_F(TransitionScreenTest, CallsAlternateBetweenFadingInAndOutAndOnlyAVisibleFadeTakesTouches) {
    const struct {
        float asked;
        float reached;
        bool catchesTouches;
    } calls[] = {{0.8f, 0.8f, true}, {0.8f, 0.0f, false}, {0.0f, 0.0f, false}, {0.6f, 0.6f, true}};
    for (const auto& call : calls) {
        screen_.ScreenFade(call.asked);
        EXPECT_EQ(image_->RaycastTarget(), call.catchesTouches) << "asked " << call.asked;
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Alpha(), call.reached) << "asked " << call.asked;
        EXPECT_FLOAT_EQ(image_->GetColor().r, 1.0f);
    }
}

TEST_F(TransitionScreenTest, ANewFadeStartsFromTheColourReachedAndStopsTheOldOne) {
    screen_.ScreenFade(1.0f);
    Seconds(0.25, 0.125);
    ASSERT_NEAR(Alpha(), 0.5f, 1e-5f);
    screen_.ScreenFade(0.0f);
    Seconds(0.25, 0.125);
    // Its first step ran inside the call with the last frame's time: three eighths of the way.
    EXPECT_NEAR(Alpha(), 0.5f * (1.0f - 0.75f), 1e-5f);
    Seconds(0.5, 0.125);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(TransitionScreenTest, WithoutDurationTheColourIsSetInsideTheCall) {
    screen_.SetTransitionDuration(0.0f);
    screen_.ScreenFade(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0.7f);
}

} // namespace
