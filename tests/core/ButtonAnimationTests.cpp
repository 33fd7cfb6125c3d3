// The two button press animations: the scales they reach, restarts, interactability and the clock
// each half runs on.

#include "core/tweens/SmoothAnimButtonClick.h"
#include "core/tweens/SmoothTapButtonAnim.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

constexpr double kFrame = 0.025;

class ButtonAnimationTest : public ::testing::Test {
protected:
    ButtonAnimationTest() { canvas_.AddComponent<engine::Canvas>(); }

    // A button placed at `scale`, its object still inactive for set-up.
    engine::Button& MakeButton(engine::Vector3 scale) {
        engine::GameObject& object = engine::CreateUiObject(world_, "Button", &canvas_.GetTransform());
        object.SetActive(false);
        object.AddComponent<engine::Image>();
        object.GetTransform().SetLocalScale(scale);
        return object.AddComponent<engine::Button>();
    }
    SmoothTapButtonAnim& Tap(engine::Button& button, bool autoPlay = false, bool autoChange = false) {
        SmoothTapButtonAnim& tap = button.GetGameObject().AddComponent<SmoothTapButtonAnim>();
        tap.SetTargetButton(button);
        tap.SetAnimDuration(0.5f);
        tap.SetAutoPlay(autoPlay);
        tap.SetAutoChangeInteractable(autoChange);
        button.GetGameObject().SetActive(true);
        return tap;
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal_.push_back(what); };
    }
    void Seconds(double seconds) { world_.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    static engine::Vector3 ScaleOf(const engine::Button& button) {
        return button.GetTransform().LocalScale();
    }

    engine::World world_;
    engine::GameObject& canvas_ = world_.CreateGameObject("Canvas");
    std::vector<std::string> journal_;
};

TEST_F(ButtonAnimationTest, TapPressesToItsXScaleLessAPressAndSpringsBackToThePlacedScale) {
    const struct {
        engine::Vector3 placed;
        float pressed;
    } cases[] = {{{1.0f, 2.0f, 1.0f}, 0.85f}, {{0.1f, 0.1f, 0.1f}, 0.0f}};
    for (const auto& c : cases) {
        journal_.clear();
        engine::Button& button = MakeButton(c.placed);
        SmoothTapButtonAnim& tap = Tap(button);
        world_.StepFrames(1, kFrame);
        engine::Vector3 atTurn;
        tap.AnimateButton(
            [&] {
                atTurn = ScaleOf(button);
                journal_.push_back("pressed");
            },
            Note("back"));
        Seconds(0.3);
        EXPECT_EQ(atTurn, (engine::Vector3{c.pressed, c.pressed, c.pressed})) << c.placed.x;
        EXPECT_EQ(journal_, std::vector<std::string>{"pressed"});
        Seconds(0.3);
        EXPECT_EQ(ScaleOf(button), c.placed);
        EXPECT_EQ(journal_, (std::vector<std::string>{"pressed", "back"}));
        EXPECT_FALSE(tap.IsAnimating());
    }
}

TEST_F(ButtonAnimationTest, ASecondTapCutsTheFirstOffFromThePlacedScale) {
    engine::Button& button = MakeButton({1.0f, 1.0f, 1.0f});
    SmoothTapButtonAnim& tap = Tap(button);
    world_.StepFrames(1, kFrame);
    tap.AnimateButton(Note("first pressed"), Note("first back"));
    Seconds(0.1);
    ASSERT_LT(ScaleOf(button).x, 1.0f);

    tap.AnimateButton(Note("second pressed"), Note("second back"));
    EXPECT_EQ(ScaleOf(button), engine::Vector3::One());
    Seconds(0.6);
    EXPECT_EQ(journal_, (std::vector<std::string>{"second pressed", "second back"}));
}

TEST_F(ButtonAnimationTest, AutoPlayedTapHoldsTheButtonOffWhileItPlays) {
    engine::Button& button = MakeButton({1.0f, 1.0f, 1.0f});
    Tap(button, true, true);
    world_.StepFrames(1, kFrame);
    ASSERT_TRUE(button.Click());
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(button.Click());
    Seconds(0.6);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(ScaleOf(button), engine::Vector3::One());
}

TEST_F(ButtonAnimationTest, DisablingATapRestoresScaleAndPlacedInteractability) {
    engine::Button& button = MakeButton({1.0f, 1.0f, 1.0f});
    SmoothTapButtonAnim& tap = Tap(button, false, true);
    world_.StepFrames(1, kFrame);
    tap.AnimateButton(nullptr, Note("back"));
    Seconds(0.1);
    tap.SetEnabled(false);
    EXPECT_EQ(ScaleOf(button), engine::Vector3::One());
    EXPECT_TRUE(button.Interactable());
    Seconds(0.6);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ButtonAnimationTest, ClickShrinksInRealTimeButGrowsBackOnlyWhileGameTimeRuns) {
    engine::Button& button = MakeButton({1.0f, 1.0f, 1.0f});
    SmoothAnimButtonClick& click = button.GetGameObject().AddComponent<SmoothAnimButtonClick>();
    click.SetTargets(button, engine::EnsureRectTransform(button.GetGameObject()));
    button.GetGameObject().SetActive(true);
    world_.StepFrames(1, kFrame);

    world_.Time().SetTimeScale(0.0f);
    click.Animate(Note("done"), Note("shrunk"), false);
    EXPECT_FALSE(button.Interactable());
    Seconds(1.0);
    EXPECT_NEAR(ScaleOf(button).x, 0.8f, 1e-5f);
    EXPECT_EQ(journal_, std::vector<std::string>{"shrunk"});

    world_.Time().SetTimeScale(1.0f);
    Seconds(0.25);
    EXPECT_EQ(ScaleOf(button), engine::Vector3::One());
    EXPECT_EQ(journal_, (std::vector<std::string>{"shrunk", "done"}));
    EXPECT_TRUE(button.Interactable());
}

} // namespace
