// The world and the interface as the window draws them: looks by name, sorting, material floats,
// culling by the camera, and the interface scaled from its reference resolution.

#include "WindowedWorld.h"

#include "engine/camera/Camera.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/OffscreenShot.h"
#include "engine/desktop/PngFile.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using namespace desktop_test;

namespace {

constexpr std::uint32_t kBackground = 0x102030ffu;
constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kBlue = 0x0000ffffu;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kGreen = 0x00ff00ffu;

// An assets folder holding only a looks table of flat, outline-free boxes.
class TestAssets {
public:
    TestAssets() {
        std::filesystem::create_directories(folder_.Path() / "Looks");
        std::ofstream(folder_.Path() / "Looks" / "Looks.json") << R"({
            "default": {"shape": "box", "fill": "#808080", "outlineWidth": 0},
            "looks": {
                "Red": {"shape": "box", "fill": "#ff0000", "outlineWidth": 0},
                "Blue": {"shape": "box", "fill": "#0000ff", "outlineWidth": 0},
                "White": {"shape": "box", "fill": "#ffffff", "outlineWidth": 0},
                "Coin": {"shape": "circle", "fill": "#00ff00", "outlineWidth": 0},
                "Named": {"shape": "box", "fill": "#0000ff", "outlineWidth": 0, "label": "WWWW",
                          "labelColor": "#ffffff"},
                "Badge": {"shape": "hexagon", "fill": "#0000ff", "outlineWidth": 0, "label": "BOSS",
                          "labelColor": "#ffffff"},
                "Boss": {"shape": "star", "fill": "#ff0000", "outlineWidth": 0, "label": "BAZOOKA",
                         "labelColor": "#ffffff"},
                "Tip": {"shape": "diamond", "fill": "#0000ff", "outlineWidth": 0, "label": "Bl",
                        "labelColor": "#ffffff"}
            }
        })";
    }
    engine::WorldSettings Settings() const {
        engine::WorldSettings settings;
        settings.assetsRoot = folder_.Path();
        return settings;
    }

private:
    test_support::TempFolder folder_{"vexium-desktop-assets"};
};

class DesktopDrawing : public ::testing::Test {
protected:
    DesktopDrawing() : windowed_(assets_.Settings()) {}

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY(windowed_);
        engine::GameObject& cameraObject = World().CreateGameObject("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.0f); // 640 pixels high: 64 pixels a unit
        camera.SetBackgroundColor(engine::Color::FromBytes(0x10, 0x20, 0x30));
    }

    engine::World& World() { return windowed_.World(); }
    engine::SpriteRenderer& Sprite(const std::string& look, engine::Vector3 at, int order = 0,
                                   float size = 1.0f) {
        engine::GameObject& object = World().CreateGameObject(look + "Object");
        object.GetTransform().SetPosition(at);
        engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>(look);
        sprite.SetSortingOrder(order);
        sprite.SetSize({size, size});
        return sprite;
    }
    // The colour at a world point, seen through the main camera at the centre of the window.
    std::uint32_t At(engine::desktop::RgbaImage& picture, float x, float y) {
        return ColourAt(picture, kWidth / 2 + static_cast<int>(x * 64.0f),
                        kHeight / 2 + static_cast<int>(y * 64.0f));
    }

    TestAssets assets_;
    WindowedWorld windowed_;
};

TEST_F(DesktopDrawing, SpritesTakeTheirLooksInSortingOrderWithTintFlashAndFade) {
    engine::SpriteRenderer& under = Sprite("Red", {0, 0, 0}, 0, 2.0f);
    engine::SpriteRenderer& over = Sprite("Blue", {0, 0, 0}, 1, 0.5f);
    windowed_.Frame();
    auto picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kBlue));
    EXPECT_TRUE(Near(At(picture, 0.6f, 0), kRed)); // outside the small one, inside the big one
    EXPECT_TRUE(Near(At(picture, 1.5f, 0), kBackground));

    // The whitening flash and the dissolve fade, as the hit and status effects set them.
    over.SetMaterialFloat("Intensity", 1.0f);
    windowed_.Frame();
    picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kWhite));
    over.SetMaterialFloat("_Fade", 0.0f);
    windowed_.Frame();
    picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kRed));

    // A higher order on top; a tint multiplies the look's colour.
    over.SetMaterialFloat("_Fade", 1.0f);
    over.SetMaterialFloat("Intensity", 0.0f);
    under.SetSortingOrder(5);
    under.SetSprite("White");
    under.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    windowed_.Frame();
    picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kGreen));

    // A sorting group lifts its children together above a higher order outside it.
    over.GetGameObject().AddComponent<engine::SortingGroup>(10);
    windowed_.Frame();
    picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kBlue));
}

TEST_F(DesktopDrawing, AFigureSortedAboveALabelledOneCoversItsLabel) {
    Sprite("Named", {0, 0, 0}, 0, 2.0f);
    Sprite("Red", {0, 0, 0}, 1, 1.0f);
    windowed_.Frame();
    auto picture = windowed_.Picture();
    int labelShown = 0;
    int coveredPoints = 0;
    int redPoints = 0;
    // Across the middle row: the label runs wider than the red box that covers its centre.
    for (float x = -0.95f; x <= 0.95f; x += 1.0f / 64.0f) {
        for (float y = -0.3f; y <= 0.3f; y += 1.0f / 64.0f) {
            const std::uint32_t colour = At(picture, x, y);
            if (std::abs(x) < 0.45f && std::abs(y) < 0.45f) {
                ++coveredPoints;
                redPoints += Near(colour, kRed) ? 1 : 0;
            } else if (std::abs(x) > 0.55f) {
                labelShown += Near(colour, kWhite) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(labelShown, 0) << "the label is drawn where nothing covers it";
    EXPECT_EQ(redPoints, coveredPoints) << "no stroke of the label shows on the figure above it";
}

// A look's label is sized to its figure's outline, not its square: "BOSS" stays inside a hexagon
// and a boss's name inside its star's middle; a figure too small for that keeps its label inside
// its square; an interface text too big for its box shrinks into it. Only labels and texts are
// white here: every white pixel lies in the box of what it names, and the label of a figure with
// room for it lies on the figure (no white pixel next to the background).
TEST_F(DesktopDrawing, LabelsAndTextsStayInsideTheirBoxes) {
    Sprite("Badge", {-1.5f, 3.0f, 0}, 0, 0.6f);
    Sprite("Badge", {1.2f, 3.0f, 0}, 0, 1.5f);
    Sprite("Boss", {0, 0.5f, 0}, 0, 3.0f);
    Sprite("Tip", {-1.5f, -2.0f, 0}, 0, 0.7f);
    Sprite("Tip", {1.2f, -2.0f, 0}, 0, 1.4f);
    engine::GameObject& canvasObject = engine::CreateUiObject(World(), "Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& captionObject =
        engine::CreateUiObject(World(), "Caption", &canvasObject.GetTransform());
    auto& rect = *captionObject.GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({0.0f, -250.0f});
    rect.SetSizeDelta({150.0f, 40.0f});
    engine::Text& caption = captionObject.AddComponent<engine::Text>();
    caption.SetText("Double the coins (ad)");
    caption.SetFontSize(40);
    windowed_.FrontEnd().Journal().SetEnabled(true);
    windowed_.Frame();
    const auto picture = windowed_.Picture();
    const engine::desktop::DrawJournal& journal = windowed_.FrontEnd().Journal();

    std::vector<engine::desktop::PixelRect> boxes;
    std::vector<engine::desktop::PixelRect> figureLabels;
    for (const engine::desktop::DrawnThing& thing : journal.Things()) {
        if (!thing.box) {
            continue;
        }
        boxes.push_back(*thing.box);
        // A unit (64 pixels) or more across: room for a label inside the outline.
        if (thing.kind == engine::desktop::DrawnKind::FigureLabel && thing.box->Width() >= 64.0f) {
            figureLabels.push_back(thing.rect);
        }
        EXPECT_TRUE(thing.box->Contains(thing.rect))
            << thing.path << " '" << thing.text << "' leaves its box";
    }
    EXPECT_EQ(figureLabels.size(), 3u);
    EXPECT_EQ(boxes.size(), 6u) << "every figure's label and the caption are drawn";
    const auto in = [](const std::vector<engine::desktop::PixelRect>& rects, int x, int y) {
        const engine::desktop::PixelRect p{x + 0.5f, y + 0.5f, x + 0.5f, y + 0.5f};
        return std::any_of(rects.begin(), rects.end(),
                           [&p](const engine::desktop::PixelRect& r) { return r.Contains(p, 0.0f); });
    };
    const auto nextToBackground = [&picture](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (Near(picture.At(std::clamp(x + dx, 0, picture.width - 1),
                                    std::clamp(y + dy, 0, picture.height - 1)),
                         kBackground, 10)) {
                    return true;
                }
            }
        }
        return false;
    };
    int boxed = 0;
    int loose = 0;
    int offTheFigure = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!Near(picture.At(x, y), kWhite, 60)) {
                continue;
            }
            (in(boxes, x, y) ? boxed : loose) += 1;
            offTheFigure += in(figureLabels, x, y) && nextToBackground(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(boxed, 200);
    EXPECT_EQ(loose, 0);
    EXPECT_EQ(offTheFigure, 0);
    if (const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        windowed_.FrontEnd().SaveScreenshot(std::filesystem::path(dir) / "labels.png");
    }
}

TEST_F(DesktopDrawing, OnlyRenderersTheCameraSeesAreDrawnAndUnknownNamesTakeTheDefault) {
    Sprite("Red", {0, 0, 0});
    Sprite("Blue", {40, 0, 0});
    Sprite("NoSuchKind", {-2, 2, 0});
    engine::GameObject& hidden = World().CreateGameObject("Hidden");
    hidden.AddComponent<engine::SpriteRenderer>("Red");
    hidden.SetActive(false);
    windowed_.Frame();
    EXPECT_EQ(windowed_.FrontEnd().LastFrame().renderersConsidered, 3);
    EXPECT_EQ(windowed_.FrontEnd().LastFrame().renderersDrawn, 2);
    auto picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, -2, 2), 0x808080ffu));

    // The camera moves to the far one: now it is drawn and the others are not.
    engine::Camera::Main(World())->GetTransform().SetPosition({40, 0, -10});
    windowed_.Frame();
    EXPECT_EQ(windowed_.FrontEnd().LastFrame().renderersDrawn, 1);
    picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, 0, 0), kBlue));
}

TEST_F(DesktopDrawing, TrailsAreStrokesAndParticlesAreDots) {
    engine::GameObject& runner = World().CreateGameObject("Runner");
    engine::TrailRenderer& trail = runner.AddComponent<engine::TrailRenderer>();
    trail.SetStartWidth(0.3f);
    trail.SetEndWidth(0.3f);
    trail.SetStartColor({1, 0, 0, 1});
    trail.SetEndColor({1, 0, 0, 1});
    for (int i = 0; i <= 20; ++i) {
        runner.GetTransform().SetPosition({-3.0f + 0.15f * static_cast<float>(i), -3.0f, 0.0f});
        windowed_.Frame();
    }
    auto picture = windowed_.Picture();
    EXPECT_TRUE(Near(At(picture, -2.0f, -3.0f), kRed)); // behind the runner, on its line
    EXPECT_TRUE(Near(At(picture, -2.0f, -2.5f), kBackground));

    engine::GameObject& burst = World().CreateGameObject("Sparks");
    burst.GetTransform().SetPosition({2, 2, 0});
    engine::ParticleSystem& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.SetEmissionRate(0.0f);
    particles.Emit(40);
    windowed_.Frame();
    picture = windowed_.Picture();
    int lit = 0;
    for (int dy = -64; dy <= 64; ++dy) {
        for (int dx = -64; dx <= 64; ++dx) {
            lit +=
                Near(ColourAt(picture, kWidth / 2 + 128 + dx, kHeight / 2 + 128 + dy), kBackground) ? 0 : 1;
        }
    }
    EXPECT_GT(lit, 40);
}

TEST_F(DesktopDrawing, WorldTextsStandWhereTheirObjectsAreInTheirColours) {
    engine::GameObject& object = World().CreateGameObject("Counter");
    object.GetTransform().SetPosition({-1.0f, 1.0f, 0.0f});
    engine::TextMesh& text = object.AddComponent<engine::TextMesh>("<color=#00ff00>88</color>");
    text.SetFontSize(10); // one world unit high: 64 pixels
    text.SetAnchor(engine::TextMeshAnchor::MiddleCenter);
    windowed_.Frame();
    const auto picture = windowed_.Picture();
    const auto greenAround = [&](float x, float y) {
        int green = 0;
        for (int dy = -32; dy <= 32; ++dy) {
            for (int dx = -32; dx <= 32; ++dx) {
                green += Near(ColourAt(picture, kWidth / 2 + static_cast<int>(x * 64.0f) + dx,
                                       kHeight / 2 + static_cast<int>(y * 64.0f) + dy),
                              kGreen, 40)
                             ? 1
                             : 0;
            }
        }
        return green;
    };
    EXPECT_GT(greenAround(-1.0f, 1.0f), 200);
    EXPECT_EQ(greenAround(1.5f, -1.5f), 0);
}

TEST_F(DesktopDrawing, TheInterfaceIsScaledFromItsReferenceResolutionWithFillsTextsGroupsAndMasks) {
    engine::GameObject& canvasObject = engine::CreateUiObject(World(), "Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920}); // the window is a third of it: 360 x 640
    const auto element = [&](const std::string& name, engine::Vector2 at, engine::Vector2 size,
                             engine::Transform* parent = nullptr) -> engine::GameObject& {
        engine::GameObject& object =
            engine::CreateUiObject(World(), name, parent != nullptr ? parent : &canvasObject.GetTransform());
        auto& rect = *object.GetComponent<engine::RectTransform>();
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return object;
    };

    // A bar half full from the left: 540 x 150 reference units at the centre, 180 x 50 pixels.
    engine::Image& bar = element("Bar", {0, 0}, {540, 150}).AddComponent<engine::Image>();
    bar.SetColor({1, 0, 0, 1});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::ImageFillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    // A coin icon: the image takes its sprite's look.
    engine::Image& coin = element("CoinIcon", {0, 450}, {150, 150}).AddComponent<engine::Image>();
    coin.SetSpriteId("Coin");
    // Faded out by its group.
    engine::GameObject& faded = element("Faded", {0, -450}, {300, 150});
    faded.AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    // A big child clipped to its small masking parent.
    engine::GameObject& viewport = element("Viewport", {0, -750}, {150, 150});
    viewport.AddComponent<engine::RectMask2D>();
    element("Content", {0, 0}, {900, 150}, &viewport.GetTransform())
        .AddComponent<engine::Image>()
        .SetColor({0, 0, 1, 1});
    // A text with a rich colour.
    engine::Text& label = element("Label", {0, 750}, {900, 120}).AddComponent<engine::Text>();
    label.SetText("<color=#00ff00>GREEN</color> white");
    label.SetFontSize(90);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);

    windowed_.Frame();
    auto picture = windowed_.Picture();
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;
    EXPECT_TRUE(Near(ColourAt(picture, cx - 60, cy), kRed));
    EXPECT_TRUE(Near(ColourAt(picture, cx + 60, cy), kBackground));
    EXPECT_TRUE(Near(ColourAt(picture, cx, cy + 150), kGreen));
    EXPECT_TRUE(Near(ColourAt(picture, cx, cy - 150), kBackground));
    EXPECT_TRUE(Near(ColourAt(picture, cx, cy - 250), kBlue));
    EXPECT_TRUE(Near(ColourAt(picture, cx + 100, cy - 250), kBackground)); // outside the mask
    int green = 0;
    int white = 0;
    for (int y = cy + 230; y <= cy + 270; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            green += Near(ColourAt(picture, x, y), kGreen, 40) ? 1 : 0;
            white += Near(ColourAt(picture, x, y), kWhite, 40) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_GT(white, 50);

    // Twice the window: twice the pixels, laid out from the same reference.
    bar.SetFillAmount(1.0f);
    SDL_SetWindowSize(windowed_.FrontEnd().Window().Window(), kWidth * 2, kHeight * 2);
    windowed_.Frames(2);
    picture = windowed_.Picture();
    ASSERT_EQ(picture.width, kWidth * 2);
    EXPECT_TRUE(Near(ColourAt(picture, kWidth + 170, kHeight), kRed));
    EXPECT_TRUE(Near(ColourAt(picture, kWidth + 190, kHeight), kBackground));
}

TEST(OffscreenShot, AHeadlessRunsLastFrameIsDrawnWithoutAWindow) {
    const TestAssets assets;
    engine::World world(assets.Settings());
    world.GetScreen().width = 90;
    world.GetScreen().height = 160;
    world.CreateGameObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(engine::Color::Black());
    world.CreateGameObject("Thing").AddComponent<engine::SpriteRenderer>("Red");
    world.Step(1.0 / 60.0);
    const test_support::TempFolder folder("vexium-offscreen");
    ASSERT_TRUE(engine::desktop::WriteOffscreenShot(world, folder.Path() / "shot.png"));
    std::string error;
    const auto picture = engine::desktop::ReadPng(folder.Path() / "shot.png", error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_EQ(picture->width, 90);
    EXPECT_EQ(picture->height, 160);
    EXPECT_TRUE(Near(ColourAt(*picture, 45, 80), kRed));
    EXPECT_TRUE(Near(ColourAt(*picture, 5, 5), 0x000000ffu));
}

// A pie fill of a round look keeps to its circle, a pie of a square one reaches the corners: the
// countdown of a revive is a wedge of a disc, not a square slice.
TEST(OffscreenShot, APieFillEndsAtItsLooksEdge) {
    const TestAssets assets;
    engine::World world(assets.Settings());
    world.GetScreen().width = 400;
    world.GetScreen().height = 200;
    world.CreateGameObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(engine::Color::Black());
    engine::GameObject& canvas = engine::CreateUiObject(world, "Canvas");
    canvas.AddComponent<engine::Canvas>();
    // A quarter from the top, clockwise: the upper right quarter of each 160-pixel square.
    const auto pie = [&](const char* look, float x) {
        engine::GameObject& object = engine::CreateUiObject(world, look, &canvas.GetTransform());
        auto& rect = *object.GetComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({x, 0.0f});
        rect.SetSizeDelta({160.0f, 160.0f});
        engine::Image& image = object.AddComponent<engine::Image>();
        image.SetSpriteId(look);
        image.SetType(engine::ImageType::Filled);
        image.SetFillMethod(engine::ImageFillMethod::Radial360);
        image.SetFillOrigin(2);
        image.SetFillAmount(0.25f);
    };
    pie("Coin", -100.0f);
    pie("Red", 100.0f);
    world.Step(1.0 / 60.0);
    const test_support::TempFolder folder("vexium-pie");
    ASSERT_TRUE(engine::desktop::WriteOffscreenShot(world, folder.Path() / "pie.png"));
    std::string error;
    const auto picture = engine::desktop::ReadPng(folder.Path() / "pie.png", error);
    ASSERT_TRUE(picture.has_value()) << error;
    constexpr std::uint32_t kBlack = 0x000000ffu;
    struct Case {
        int x, y;
        std::uint32_t colour;
        const char* where;
    };
    const Case cases[] = {
        {100 + 40, 100 + 40, kGreen, "round: inside its quarter"},
        {100 + 75, 100 + 75, kBlack, "round: the square's corner is off the disc"},
        {100 - 40, 100 + 40, kBlack, "round: the next quarter is empty"},
        {100 + 40, 100 - 40, kBlack, "round: the last quarter is empty"},
        {300 + 40, 100 + 40, kRed, "square: inside its quarter"},
        {300 + 75, 100 + 75, kRed, "square: the corner is filled"},
        {300 - 40, 100 + 40, kBlack, "square: the next quarter is empty"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(ColourAt(*picture, c.x, c.y), c.colour)) << c.where;
    }
}

// Every entry of the shipped table, one to a cell of a grid in a world of the window's size: at
// least nine columns, and as many more as the table needs to fit the window's height, one world
// unit a cell.
struct LooksGrid {
    int columns = 9;
    int rows = 0;
    float pixelsPerUnit = 0.0f;

    LooksGrid(engine::World& world, const std::vector<std::string>& names) {
        engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(engine::Color::FromBytes(0x30, 0x30, 0x30));
        const auto rowsFor = [&names](int perRow) {
            return (static_cast<int>(names.size()) + perRow - 1) / perRow;
        };
        while (rowsFor(columns) > static_cast<int>(static_cast<float>(columns) * kHeight / kWidth)) {
            ++columns;
        }
        rows = rowsFor(columns);
        camera.SetOrthographicSize(0.5f * static_cast<float>(columns) * kHeight / kWidth);
        const float top = camera.OrthographicSize() - 0.5f;
        EXPECT_LE(rows, static_cast<int>(2.0f * camera.OrthographicSize()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            const float x = -0.5f * columns + 0.5f + static_cast<float>(i % columns);
            const float y = top - static_cast<float>(i / columns);
            engine::GameObject& object = world.CreateGameObject(names[i]);
            object.GetTransform().SetPosition({x, y, 0.0f});
            object.AddComponent<engine::SpriteRenderer>(names[i]).SetSize({0.7f, 0.7f});
        }
        pixelsPerUnit = static_cast<float>(kHeight) / (2.0f * camera.OrthographicSize());
    }
};

// Each look must leave its mark in its cell, so an art pass (or a reviewer) sees them all at once.
TEST(DesktopLooks, EveryShippedLookIsSeen) {
    WindowedWorld windowed;
    SKIP_WITHOUT_DISPLAY(windowed);
    const std::vector<std::string> names = windowed.FrontEnd().Looks().Names();
    const LooksGrid grid(windowed.World(), names);
    windowed.Frame();
    const auto picture = windowed.Picture();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int cx = static_cast<int>((static_cast<float>(i % grid.columns) + 0.5f) * grid.pixelsPerUnit);
        const int cy =
            kHeight - static_cast<int>((static_cast<float>(i / grid.columns) + 0.5f) * grid.pixelsPerUnit);
        int marked = 0;
        // Inside the cell, however small the cells get.
        const int reach = std::min(15, static_cast<int>(grid.pixelsPerUnit * 0.5f) - 1);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                marked += Near(ColourAt(picture, cx + dx, cy + dy), 0x303030ffu, 3) ? 0 : 1;
            }
        }
        // A fiftieth of the square looked at: 20 pixels of the full 31 x 31 square, fewer as the cells
        // shrink with a growing table.
        const int side = 2 * reach + 1;
        EXPECT_GT(marked, side * side / 50) << names[i] << " leaves no mark";
    }
    if (const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        windowed.FrontEnd().SaveScreenshot(std::filesystem::path(dir) / "looks.png");
    }
}

// A headless screenshot is the window's frame: the same painter draws both, so every shape of the
// table (diamonds, which the software renderer once filled as two squares, included) comes out the
// same. The renderers blend colours with their own rounding, and a graphics card may settle a
// pixel on a figure's edge the other way: any pixel that differs more than that must have its
// colour in the other picture right next to it, and such pixels are few.
TEST(DesktopLooks, TheHeadlessPictureOfTheLooksTableIsTheWindowsFrame) {
    WindowedWorld windowed;
    SKIP_WITHOUT_DISPLAY(windowed);
    const LooksGrid grid(windowed.World(), windowed.FrontEnd().Looks().Names());
    windowed.Frame();
    const engine::desktop::RgbaImage window = windowed.Picture();
    const std::optional<engine::desktop::OffscreenFrame> headless =
        engine::desktop::PaintOffscreen(windowed.World());
    ASSERT_TRUE(headless.has_value());
    const engine::desktop::RgbaImage& shot = headless->picture;
    ASSERT_EQ(shot.width, window.width);
    ASSERT_EQ(shot.height, window.height);
    const auto nearby = [](const engine::desktop::RgbaImage& picture, int x, int y, std::uint32_t colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = std::clamp(x + dx, 0, picture.width - 1);
                const int py = std::clamp(y + dy, 0, picture.height - 1);
                if (Near(picture.At(px, py), colour, 12)) {
                    return true;
                }
            }
        }
        return false;
    };
    int differing = 0;
    int unexplained = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (Near(shot.At(x, y), window.At(x, y), 12)) {
                continue;
            }
            ++differing;
            if (!nearby(window, x, y, shot.At(x, y)) || !nearby(shot, x, y, window.At(x, y))) {
                ++unexplained;
            }
        }
    }
    EXPECT_EQ(unexplained, 0) << differing << " pixels differ in all";
    EXPECT_LT(differing, shot.width * shot.height / 200);
    if (const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR")) {
        std::string error;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::desktop::WritePng(std::filesystem::path(dir) / "looks-headless.png", shot, error))
            << error;
    }
}

TEST_F(DesktopDrawing, TheScreenshotIsThePngOfTheLastFrame) {
    Sprite("Red", {0, 0, 0});
    windowed_.Frame();
    const test_support::TempFolder folder("vexium-shot");
    const auto file = folder.Path() / "last.png";
    ASSERT_TRUE(windowed_.FrontEnd().SaveScreenshot(file));
    std::string error;
    const auto read = engine::desktop::ReadPng(file, error);
    ASSERT_TRUE(read.has_value()) << error;
    const auto frame = windowed_.Picture();
    EXPECT_EQ(read->width, frame.width);
    EXPECT_EQ(read->height, frame.height);
    EXPECT_EQ(read->pixels, frame.pixels);
}

} // namespace
