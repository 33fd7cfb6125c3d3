#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A screen-space canvas on the default 1080 x 1920 screen, one canvas unit per pixel.
Canvas& MakeCanvas(World& world) {
    GameObject& object = CreateUiObject(world, "Canvas");
    return object.AddComponent<Canvas>();
}

RectTransform& MakeRect(World& world, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 position, Vector2 size) {
    RectTransform& rect = EnsureRectTransform(world.CreateGameObject("Element", &parent));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

} // namespace

TEST(UiLayout, RootCanvasCoversTheScreen) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& rect = canvas.GetRectTransform();
    ExpectRect(rect.Rect(), {-540, -960, 1080, 1920});
    ExpectRect(rect.ScreenRect(), {0, 0, 1080, 1920});
}

TEST(UiLayout, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        UiRect local;
        UiRect screen;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {490, 935, 100, 50}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {10, 20, 100, 50}},
        {"upper-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {-100, -50, 100, 50},
         {970, 1850, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {-520, -940, 1040, 1880},
         {20, 20, 1040, 1880}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 200},
         {-540, -200, 1080, 200},
         {0, 1720, 1080, 200}},
        {"pivot on the left edge",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {0, 0},
         {100, 50},
         {0, -25, 100, 50},
         {540, 935, 100, 50}},
        {"stretched pivot shifts the anchor point",
         {0, 0},
         {1, 0},
         {0.25f, 0},
         {0, 0},
         {0, 100},
         {-270, 0, 1080, 100},
         {0, 0, 1080, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Canvas& canvas = MakeCanvas(world);
        RectTransform& rect =
            MakeRect(world, canvas.GetTransform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rect.Rect(), c.local);
        ExpectRect(rect.ScreenRect(), c.screen);
        ExpectVector(rect.AnchoredPosition(), c.position);
    }
}

TEST(UiLayout, ScalerFactorFollowsTheReferenceResolution) {
    struct Case {
        int width, height;
        ScreenMatchMode mode;
        float match;
        float factor;
    };
    // Reference 1080 x 1920; a taller phone (1080 x 2400) and a double-density one (2160 x 3840).
    const Case cases[] = {
        {2160, 3840, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.25f},
        {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.118034f},
        {1080, 2400, ScreenMatchMode::Expand, 0.0f, 1.0f},
        {1080, 2400, ScreenMatchMode::Shrink, 0.0f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        World world;
        world.GetScreen().width = c.width;
        world.GetScreen().height = c.height;
        Canvas& canvas = MakeCanvas(world);
        CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4f);
        ExpectVector(canvas.GetRectTransform().Rect().Size(),
                     {static_cast<float>(c.width) / c.factor, static_cast<float>(c.height) / c.factor});
    }
}

TEST(UiLayout, ScaledCanvasMapsCanvasUnitsToPixels) {
    World world;
    world.GetScreen().width = 2160;
    world.GetScreen().height = 3840;
    Canvas& canvas = MakeCanvas(world);
    canvas.GetGameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    RectTransform& corner =
        MakeRect(world, canvas.GetTransform(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100});
    ExpectRect(corner.ScreenRect(), {2160 - 220, 20, 200, 200});
    EXPECT_TRUE(corner.ContainsScreenPoint({2000, 100}));
    EXPECT_FALSE(corner.ContainsScreenPoint({1900, 100}));
}

TEST(UiLayout, NestedRectanglesFollowTheirParentsScaleAndRotation) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& panel =
        MakeRect(world, canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform& inner =
        MakeRect(world, panel.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    ExpectRect(inner.ScreenRect(), {110, 110, 180, 180});

    panel.GetTransform().SetLocalScale({2, 2, 1});
    ExpectRect(inner.ScreenRect(), {120, 120, 360, 360});

    // A square turned by 45 degrees reaches further along its diagonal than its half side.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    const Vector2 centre = inner.ScreenRect().Center();
    EXPECT_FALSE(inner.ContainsScreenPoint(centre + Vector2{100, 0}));
    inner.GetTransform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(inner.ContainsScreenPoint(centre + Vector2{100, 0}));
    EXPECT_FALSE(inner.ContainsScreenPoint(centre + Vector2{80, 80}));
}

TEST(UiLayout, ParentResizeKeepsAnchoredPositions) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& panel =
        MakeRect(world, canvas.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    RectTransform& badge =
        MakeRect(world, panel.GetTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {20, 20});
    ExpectRect(badge.ScreenRect(), {620, 1040, 20, 20});

    panel.SetSizeDelta({400, 300});
    ExpectVector(badge.AnchoredPosition(), {-10, -10});
    ExpectRect(badge.ScreenRect(), {720, 1090, 20, 20});

    // Moving the Transform directly moves the anchored position with it, and the new place holds
    // through the next resize.
    badge.GetTransform().SetLocalPosition(badge.GetTransform().LocalPosition() + Vector3{-50, 0, 0});
    ExpectVector(badge.AnchoredPosition(), {-60, -10});
    panel.SetSizeDelta({200, 200});
    ExpectVector(badge.AnchoredPosition(), {-60, -10});
    ExpectRect(badge.ScreenRect(), {570, 1040, 20, 20});
}

TEST(UiLayout, SizeWithCurrentAnchorsAndOffsets) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& parent =
        MakeRect(world, canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 500});
    RectTransform& bar =
        MakeRect(world, parent.GetTransform(), {0.2f, 0}, {0.8f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_NEAR(bar.Rect().width, 600, 1e-3f);
    bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_NEAR(bar.Rect().width, 300, 1e-3f);
    EXPECT_NEAR(bar.SizeDelta().x, -300, 1e-3f);
    ExpectRect(bar.ScreenRect(), {350, 0, 300, 500});
    bar.SetSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    ExpectRect(bar.ScreenRect(), {350, 200, 300, 100});

    // Offsets are the corners measured from the anchors.
    RectTransform& inset =
        MakeRect(world, parent.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    inset.SetOffsetMin({10, 20});
    inset.SetOffsetMax({-30, -40});
    ExpectRect(inset.ScreenRect(), {10, 20, 960, 440});
    ExpectVector(inset.OffsetMin(), {10, 20});
    ExpectVector(inset.OffsetMax(), {-30, -40});
}

TEST(UiLayout, ScreenSizeChangeMovesEdgeAnchoredElementsAtTheNextFrame) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& corner =
        MakeRect(world, canvas.GetTransform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    ExpectRect(corner.ScreenRect(), {980, 1820, 100, 100});
    world.GetScreen().width = 1440;
    world.GetScreen().height = 2560;
    RefreshUiLayout(world);
    EXPECT_NEAR(corner.GetTransform().Position().x, 1440, 1e-3f);
    ExpectRect(corner.ScreenRect(), {1340, 2460, 100, 100});
}

TEST(UiLayout, LaidOutAndListedAgainOnlyWhenSomethingChanged) {
    World world;
    UiEventSystem& ui = world.System<UiEventSystem>();
    Canvas& canvas = MakeCanvas(world);
    RectTransform& stretched =
        MakeRect(world, canvas.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretched.GetGameObject().AddComponent<Image>();
    world.StepFrames(2);
    const std::size_t layouts = ui.LayoutCount();
    ASSERT_EQ(CollectUiDrawList(world).size(), 1u);
    world.StepFrames(5);
    EXPECT_EQ(ui.LayoutCount(), layouts) << "nothing changed";

    world.GetScreen().width = 2160; // a wider window: laid out again as soon as it is read
    EXPECT_EQ(CollectUiDrawList(world).size(), 1u);
    ExpectRect(stretched.ScreenRect(), {0, 0, 2160, 1920});
    EXPECT_EQ(ui.LayoutCount(), layouts + 1);

    GameObject& badge = world.CreateGameObject("Badge", &stretched.GetTransform());
    badge.AddComponent<Image>();
    world.Step(1.0 / 60.0);
    EXPECT_EQ(CollectUiDrawList(world).size(), 2u);
    badge.SetActive(false);
    EXPECT_EQ(CollectUiDrawList(world).size(), 1u);
}
