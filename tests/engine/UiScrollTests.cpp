#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SnapScroll.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

RectTransform& PlaceAt(RectTransform& rect, UiRect at) {
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(at.Size());
    rect.SetAnchoredPosition(at.Min());
    return rect;
}

// A 400 x 400 scroll view at the screen's lower-left corner, with a content 1000 tall pinned to
// its top.
class UiScrollView : public testing::Test {
protected:
    World world;
    UiEventSystem& events = world.AddSystem<UiEventSystem>(world);
    Canvas& canvas = CreateUiObject(world, "Canvas").AddComponent<Canvas>();
    GameObject& view = CreateUiObject(world, "View", &canvas.GetTransform());
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    RectTransform& content =
        *CreateUiObject(world, "Content", &view.GetTransform()).GetComponent<RectTransform>();

    void SetUp() override {
        PlaceAt(*view.GetComponent<RectTransform>(), {0, 0, 400, 400});
        view.AddComponent<Image>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
    }
};

} // namespace

TEST_F(UiScrollView, NormalizedPositionMapsToTheContentOffset) {
    EXPECT_EQ(scroll.ContentSize(), (Vector2{400, 1000}));
    EXPECT_EQ(scroll.ViewportSize(), (Vector2{400, 400}));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);   // starts at the top
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f); // fits across

    struct Case {
        float set;
        float read;
        float contentY; // the content's anchored y: how far it has moved up
    };
    const Case cases[] = {
        {0.0f, 0.0f, 600}, {0.25f, 0.25f, 450}, {1.0f, 1.0f, 0}, {1.5f, 1.0f, 0}, {-1.0f, 0.0f, 600}};
    for (const Case& c : cases) {
        scroll.SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), c.read, 1e-4f) << c.set;
        EXPECT_NEAR(content.AnchoredPosition().y, c.contentY, 1e-3f) << c.set;
    }

    // The content's scale counts: twice as tall, it has 1600 to hide.
    content.GetTransform().SetLocalScale({1, 2, 1});
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 1600, 1e-3f);
}

TEST_F(UiScrollView, ValueChangedRunsOnlyWhenTheContentMoves) {
    std::vector<float> seen;
    scroll.onValueChanged.AddListener([&](Vector2 position) { seen.push_back(position.y); });
    scroll.SetVerticalNormalizedPosition(1.0f); // already there
    scroll.SetNormalizedPosition({0.0f, 0.5f});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
}

TEST_F(UiScrollView, DraggingScrollsWithinTheContentAndCancelsTheTap) {
    int clicks = 0;
    GameObject& row = CreateUiObject(world, "Row", &content.GetTransform());
    RectTransform& rowRect = *row.GetComponent<RectTransform>();
    rowRect.SetAnchors({0, 1}, {1, 1});
    rowRect.SetPivot({0.5f, 1});
    rowRect.SetSizeDelta({0, 200});
    row.AddComponent<Image>();
    row.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    events.Tap({200, 300});
    EXPECT_EQ(clicks, 1);

    // Pulling down at the top goes nowhere.
    events.PointerDown({200, 300});
    events.PointerMove({200, 200});
    events.PointerUp({200, 200});
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(clicks, 1);

    events.PointerDown({200, 250});
    events.PointerMove({200, 400});
    EXPECT_TRUE(scroll.IsDragging());
    events.PointerUp({200, 400});
    EXPECT_NEAR(content.AnchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75f, 1e-4f);

    events.PointerDown({200, 10});
    events.PointerMove({200, 1500});
    events.PointerUp({200, 1500});
    EXPECT_NEAR(content.AnchoredPosition().y, 600, 1e-3f);
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_EQ(clicks, 1);
}

namespace {

// A full-width carousel 800 tall at the bottom of the screen with four page-sized panels.
class UiCarousel : public testing::Test {
protected:
    World world;
    UiEventSystem& events = world.AddSystem<UiEventSystem>(world);
    Canvas& canvas = CreateUiObject(world, "Canvas").AddComponent<Canvas>();
    GameObject& carousel = CreateUiObject(world, "Carousel", &canvas.GetTransform());
    SnapScroll& snap = carousel.AddComponent<SnapScroll>();
    RectTransform& content =
        *CreateUiObject(world, "Content", &carousel.GetTransform()).GetComponent<RectTransform>();
    std::vector<int> selected;
    int swipes = 0;

    void SetUp() override {
        PlaceAt(*carousel.GetComponent<RectTransform>(), {0, 0, 1080, 800});
        carousel.AddComponent<Image>();
        content.SetSizeDelta({1080, 800});
        for (int i = 0; i < 4; ++i) {
            GameObject& panel = CreateUiObject(world, "Panel" + std::to_string(i), &content.GetTransform());
            panel.GetComponent<RectTransform>()->SetSizeDelta({1080, 800});
            panel.AddComponent<Image>();
        }
        snap.SetContent(&content);
        snap.LayoutPanels(0.0f);
        snap.panelSelected.AddListener([this](int index) { selected.push_back(index); });
        snap.swipeStart.AddListener([this] { ++swipes; });
    }
    // Where panel i's centre is on the screen now.
    float PanelCentreX(int i) { return snap.Panel(i)->ScreenRect().Center().x; }
    void Swipe(float fromX, float toX) {
        events.PointerDown({fromX, 400});
        events.PointerMove({(fromX + toX) * 0.5f, 400});
        events.PointerUp({toX, 400});
    }
};

} // namespace

TEST_F(UiCarousel, StartsOnTheStartingPanelWithoutAnEvent) {
    snap.SetStartingPanel(2);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(snap.PanelCount(), 4);
    EXPECT_EQ(snap.CurrentPanel(), 2);
    EXPECT_NEAR(PanelCentreX(2), 540, 1e-2f);
    EXPECT_TRUE(selected.empty());

    // Set again once running, it jumps there.
    snap.SetStartingPanel(0);
    EXPECT_EQ(snap.CurrentPanel(), 0);
    EXPECT_NEAR(PanelCentreX(0), 540, 1e-2f);
    EXPECT_TRUE(selected.empty());

    snap.Panel(3)->GetGameObject().SetActive(false);
    EXPECT_EQ(snap.PanelCount(), 3);
}

TEST_F(UiCarousel, GoToPanelInstantlyAndClamped) {
    world.Step(1.0 / 60.0);
    snap.GoToPanel(3, true);
    EXPECT_EQ(snap.CurrentPanel(), 3);
    EXPECT_NEAR(PanelCentreX(3), 540, 1e-2f);
    snap.GoToPanel(9, true);
    snap.GoToPanel(-4, true);
    EXPECT_EQ(selected, (std::vector<int>{3, 3, 0}));

    // A move under way is replaced by the next one; only the move that ends reports.
    snap.NextPanel();
    EXPECT_TRUE(snap.IsMoving());
    snap.SetTransitionTime(0.0f);
    snap.NextPanel();
    EXPECT_FALSE(snap.IsMoving());
    EXPECT_EQ(snap.TargetPanel(), 2);
    snap.GoToPanel(3);
    snap.NextPanel();
    snap.PreviousPanel();
    EXPECT_EQ(selected, (std::vector<int>{3, 3, 0, 2, 3, 3, 2}));
    world.StepSeconds(0.5);
    EXPECT_EQ(selected.size(), 7u);
}

TEST_F(UiCarousel, AnimatedMoveRunsOnRealTimeAndReportsOnceAtTheEnd) {
    world.Step(1.0 / 60.0);
    world.Time().SetTimeScale(0.0f); // a paused game still pages
    snap.GoToPanel(2);
    EXPECT_TRUE(snap.IsMoving());
    world.StepFrames(6); // 0.1 s of 0.25
    EXPECT_TRUE(selected.empty());
    EXPECT_GT(PanelCentreX(2), 540.0f + 1.0f);
    EXPECT_LT(PanelCentreX(2), 540.0f + 2160.0f);
    world.StepSeconds(0.2);
    EXPECT_FALSE(snap.IsMoving());
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_NEAR(PanelCentreX(2), 540, 1e-2f);
    world.StepSeconds(0.5);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(UiCarousel, SwipesPageOnceOrSettleOnTheNearestPanel) {
    snap.SetTransitionTime(0.0f);
    world.Step(1.0 / 60.0);

    Swipe(800, 600); // a fifth of a page to the left: the next panel
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(snap.CurrentPanel(), 1);

    Swipe(600, 630); // past the drag threshold but too short to page
    EXPECT_EQ(snap.CurrentPanel(), 1);

    Swipe(100, 1000); // far to the right: back to the first panel
    EXPECT_EQ(snap.CurrentPanel(), 0);

    Swipe(300, 1000); // nothing before the first panel
    EXPECT_EQ(snap.CurrentPanel(), 0);

    events.Tap({540, 400}); // a tap is no swipe
    EXPECT_EQ(swipes, 4);
    EXPECT_EQ(selected, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_NEAR(PanelCentreX(0), 540, 1e-2f);
}

TEST_F(UiCarousel, SwipeAnimatesAndATapOnAPanelButtonStillClicks) {
    world.Step(1.0 / 60.0);
    int clicks = 0;
    snap.Panel(1)->GetGameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Swipe(900, 500);
    EXPECT_TRUE(snap.IsMoving());
    EXPECT_TRUE(selected.empty());
    world.StepSeconds(0.3);
    EXPECT_EQ(selected, (std::vector<int>{1}));
    events.Tap({540, 400});
    EXPECT_EQ(clicks, 1);
}
