// Screens and button presses as the player sees them: a switch to a screen that fades and grows in,
// and a button pressed down, caught mid-way in the window and written as screenshots.

#include "GameWindow.h"
#include "WindowedWorld.h"

#include "core/screens/CommonUIScreen.h"
#include "core/screens/ScreenBlocker.h"
#include "core/screens/ScreensSwitcher.h"
#include "core/screens/TweenPlayerUIScreen.h"
#include "core/services/ServicesContainer.h"
#include "core/tweens/FadeAnimationPlayer.h"
#include "core/tweens/ScaleAnimationPlayer.h"
#include "core/tweens/SmoothTapButtonAnim.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;
using namespace desktop_test;

namespace {

// Drives real screen and button components in a window and checks the result by sampling pixels
// from the drawn picture. The fixture builds a canvas with a plain backdrop, a screen blocker and
// a screens switcher; each test adds its own panels or button, steps the window by a fixed number
// of frames and compares colours at chosen points. The frame counts, tween times, element sizes
// and sample points depend on one another, so changing one may move a sample off the moment or the
// place it is meant to catch.
constexpr engine::Color kBackdrop{0.15f, 0.15f, 0.2f, 1.0f};
// The switch test repeats these colours as hex numbers, so a change here must be made there too.
// For example, 0.85 of 255 is about 217, the D9 that begins 0xD95940FF.
constexpr engine::Color kFirstScreen{0.85f, 0.35f, 0.25f, 1.0f};
constexpr engine::Color kSecondScreen{0.25f, 0.55f, 0.9f, 1.0f};

class ScreenAnimationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves the pointers below null; gtest does not run the test body after a
        // skipped SetUp.
        SKIP_WITHOUT_DISPLAY(windowed_);
        shots_ = ShotFolder(folder_.Path());
        engine::World& world = windowed_.World();
        canvas_ = &engine::CreateUiObject(world, "Canvas");
        canvas_->AddComponent<engine::Canvas>();
        engine::GameObject& backdrop = engine::CreateUiObject(world, "Backdrop", &canvas_->GetTransform());
        engine::EnsureRectTransform(backdrop).StretchToParent();
        backdrop.AddComponent<engine::Image>().SetColor(kBackdrop);

        engine::GameObject& services = world.CreateGameObject("Services");
        blocker_ = &services.AddComponent<ScreenBlocker>();
        // The blocking cover is fully transparent and sorted at 1000, so it lies over the screens
        // without hiding them from the screenshots.
        blocker_->SetScreenBlockTemplate(engine::Prefab("ScreenBlocker", [](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>().SetSortingOrder(1000);
            root.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        }));
        blocker_->InitializeService();
        // The switcher is handed no blocker directly, so the blocker is initialized and registered
        // before the switcher initializes.
        ServicesContainer::AddService(*blocker_);
        switcher_ = &services.AddComponent<ScreensSwitcher>();
        switcher_->InitializeService();
    }

    // A panel screen of one colour with a caption.
    engine::GameObject& Panel(const std::string& name, engine::Color color, bool active) {
        engine::World& world = windowed_.World();
        engine::GameObject& panel = engine::CreateUiObject(world, name, &canvas_->GetTransform());
        // Built inactive and set to its requested state last, so a panel that starts active
        // appears with its size, colour and caption already in place.
        panel.SetActive(false);
        engine::RectTransform& rect = engine::EnsureRectTransform(panel);
        rect.SetSizeDelta({300.0f, 420.0f});
        panel.AddComponent<engine::Image>().SetColor(color);
        engine::GameObject& caption = engine::CreateUiObject(world, name + "Caption", &panel.GetTransform());
        engine::EnsureRectTransform(caption).StretchToParent();
        engine::Text& text = caption.AddComponent<engine::Text>();
        text.SetText(name);
        text.SetFontSize(40.0f);
        text.SetAlignment(engine::TextAlignment::MiddleCenter);
        panel.SetActive(active);
        return panel;
    }
    bool Save(const char* name) { return windowed_.FrontEnd().SaveScreenshot(shots_ / name); }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the screenshots may be written into this folder.
    save_test::TempFolder folder_{"vexium-screen-shots"};
    WindowedWorld windowed_;
    std::filesystem::path shots_;
    // These point to objects owned by the window's world, not by the fixture.
    engine::GameObject* canvas_ = nullptr;
    ScreenBlocker* blocker_ = nullptr;
    ScreensSwitcher* switcher_ = nullptr;
};

TEST_F(ScreenAnimationWindowTest, ASwitchFadesAndGrowsTheNewScreenIn) {
    engine::GameObject& firstPanel = Panel("First", kFirstScreen, true);
    CommonUIScreen& first = firstPanel.AddComponent<CommonUIScreen>();
    engine::GameObject& secondPanel = Panel("Second", kSecondScreen, false);
    TweenPlayerUIScreen& second = secondPanel.AddComponent<TweenPlayerUIScreen>();
    FadeAnimationPlayer& fade = secondPanel.AddComponent<FadeAnimationPlayer>();
    // The fade is aimed at the panel's own image, which Panel has already added.
    fade.SetTweenTarget(*secondPanel.GetComponent<engine::Image>());
    fade.SetTargetTweenUnit(
        PercentTargetTweenUnit(TweenUnit(0.5f, 0.0f, engine::Ease::Linear, TweenTargetRelationType::From, 1,
                                         engine::LoopType::Restart),
                               0.0f));
    ScaleAnimationPlayer& grow = secondPanel.AddComponent<ScaleAnimationPlayer>();
    grow.SetTweenTarget(secondPanel);
    // Growth starts at 0.3 of full size, and OutBack overshoots before settling, so the size is
    // only final once the tween has ended.
    grow.SetTargetTweenUnit(
        ScaleTargetTweenUnit(TweenUnit(0.5f, 0.0f, engine::Ease::OutBack, TweenTargetRelationType::From, 1,
                                       engine::LoopType::Restart),
                             0.3f));
    second.SetTweenPlayers({engine::Ref<TweenPlayer>(fade), engine::Ref<TweenPlayer>(grow)});
    windowed_.Frame();
    ASSERT_TRUE(Save("screen-before.png"));
    // Taken 100 below the centre, clear of the caption yet inside the panel, whose half height is
    // 210.
    const std::uint32_t centreBefore = ColourAt(windowed_.Picture(), kWidth / 2, kHeight / 2 + 100);

    switcher_->SwitchScreens(&first, &second, nullptr, nullptr, ScreensTransitionType::InSeries, true);
    // Checked before any frame runs, so the block must be raised within the switch call itself.
    EXPECT_TRUE(blocker_->IsBlocking());
    windowed_.Frames(12);
    ASSERT_TRUE(Save("screen-switch-mid.png"));
    // Taken at the centre because the panel is still growing: at 0.3 of its size its half height
    // is 63, and a point 100 down would miss it.
    const std::uint32_t centreMid = ColourAt(windowed_.Picture(), kWidth / 2, kHeight / 2);
    windowed_.Frames(30);
    ASSERT_TRUE(Save("screen-switch-end.png"));
    const std::uint32_t centreEnd = ColourAt(windowed_.Picture(), kWidth / 2, kHeight / 2 + 100);

    EXPECT_FALSE(blocker_->IsBlocking());
    EXPECT_FALSE(firstPanel.ActiveSelf());
    EXPECT_TRUE(Near(centreBefore, 0xD95940FF, 12)) << std::hex << centreBefore;
    EXPECT_TRUE(Near(centreEnd, 0x408CE6FF, 12)) << std::hex << centreEnd;
    // Half faded in: neither the backdrop nor the screen's own colour.
    EXPECT_FALSE(Near(centreMid, centreEnd, 12)) << std::hex << centreMid;
    // At half opacity, for instance, the panel's green is about 89, midway between the backdrop's
    // 38 and the screen's 140, far beyond the tolerance of 12 from either.
    EXPECT_FALSE(Near(centreMid, 0x262633FF, 12)) << std::hex << centreMid;
}

TEST_F(ScreenAnimationWindowTest, ATappedButtonShowsPressedDownInTheWindow) {
    engine::World& world = windowed_.World();
    engine::GameObject& object = engine::CreateUiObject(world, "PlayButton", &canvas_->GetTransform());
    object.SetActive(false);
    engine::EnsureRectTransform(object).SetSizeDelta({240.0f, 120.0f});
    object.AddComponent<engine::Image>().SetColor({0.3f, 0.75f, 0.35f, 1.0f});
    engine::Button& button = object.AddComponent<engine::Button>();
    SmoothTapButtonAnim& tap = object.AddComponent<SmoothTapButtonAnim>();
    tap.SetTargetButton(button);
    tap.SetAutoPlay(true);
    // Switched on only after the tap animation has its button and autoplay set.
    object.SetActive(true);
    windowed_.Frames(2);
    // Held by value, so the later frames do not alter the resting picture that both comparisons
    // use.
    const engine::desktop::RgbaImage before = windowed_.Picture();

    ASSERT_TRUE(engine::ClickButton(world, "PlayButton"));
    windowed_.Frames(9); // the press lasts 0.15 s
    ASSERT_TRUE(Save("button-pressed.png"));
    const engine::desktop::RgbaImage pressed = windowed_.Picture();
    // A point near the button's edge is the backdrop while it is pressed to 0.85 of its size.
    const int edgeX = kWidth / 2 + 115;
    // The button is 240 wide, so it reaches 120 from the centre at rest but 102 at 0.85; the point
    // at 115 lies between the two.
    EXPECT_FALSE(Near(ColourAt(before, edgeX, kHeight / 2), ColourAt(pressed, edgeX, kHeight / 2)))
        << std::hex << ColourAt(pressed, edgeX, kHeight / 2);
    windowed_.Frames(20);
    // The resting colour returns here only once the button is back to at least 115/120, about
    // 0.96, of its width.
    EXPECT_TRUE(
        Near(ColourAt(before, edgeX, kHeight / 2), ColourAt(windowed_.Picture(), edgeX, kHeight / 2)));
}

} // namespace
