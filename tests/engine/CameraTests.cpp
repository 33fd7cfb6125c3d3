#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The four corners of a view centred on `centre`.
std::vector<Vector2> Corners(Vector2 centre, Vector2 half) {
    return {centre + Vector2{-half.x, -half.y}, centre + Vector2{half.x, -half.y}, centre + half,
            centre + Vector2{-half.x, half.y}};
}

// Moves its object by a fixed step in every Update, as a walking figure does.
class Walker : public Component {
public:
    explicit Walker(Vector3 step) : step_(step) {}

protected:
    void Update() override { GetTransform().Translate(step_); }

private:
    Vector3 step_;
};

} // namespace

TEST(CameraProjection, ViewportAndScreenPointsFollowTheViewRectangle) {
    World world; // headless screen: 1080 x 1920
    GameObject& go = world.CreateGameObject("camera");
    go.GetTransform().SetPosition({10.0f, -4.0f, -10.0f});
    auto& camera = go.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f);
    const Vector2 half = camera.HalfExtents();
    EXPECT_FLOAT_EQ(half.y, 5.0f);
    EXPECT_FLOAT_EQ(half.x, 5.0f * 1080.0f / 1920.0f);

    ExpectNear(camera.WorldToViewportPoint({10.0f, -4.0f, 0.0f}), {0.5f, 0.5f, 10.0f});
    ExpectNear(camera.WorldToViewportPoint({10.0f + half.x, 1.0f, 0.0f}), {1.0f, 1.0f, 10.0f});
    ExpectNear(camera.WorldToScreenPoint({10.0f - half.x, -9.0f, 0.0f}), {0.0f, 0.0f, 10.0f});
    ExpectNear(camera.ScreenToWorldPoint({540.0f, 1920.0f, 10.0f}), {10.0f, 1.0f, 0.0f});

    const WorldRect view = camera.ViewBounds();
    EXPECT_NEAR(view.min.x, 10.0f - half.x, 1e-4f);
    EXPECT_NEAR(view.max.y, 1.0f, 1e-4f);

    // An overridden aspect replaces the screen's.
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.HalfExtents().x, 10.0f);
}

TEST(CameraProjection, RoundTripsForAnyCameraPlacement) {
    struct Case {
        Vector3 position;
        float zDegrees;
        float size;
    };
    const Case cameras[] = {{{0.0f, 0.0f, -10.0f}, 0.0f, 5.0f},
                            {{-7.5f, 3.25f, -10.0f}, 0.0f, 6.0f},
                            {{2.0f, 1.0f, -5.0f}, 90.0f, 2.5f},
                            {{0.0f, -30.0f, -10.0f}, 33.0f, 12.0f}};
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {3.0f, -2.0f, 0.0f}, {-40.0f, 25.0f, 1.0f}, {0.1f, 0.2f, -3.0f}};
    World world;
    world.GetScreen() = {720, 1280, 320.0f};
    GameObject& go = world.CreateGameObject("camera");
    auto& camera = go.AddComponent<Camera>();
    for (const Case& c : cameras) {
        go.GetTransform().SetPosition(c.position);
        go.GetTransform().SetEulerAngles({0.0f, 0.0f, c.zDegrees});
        camera.SetOrthographicSize(c.size);
        for (const Vector3 p : points) {
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p);
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p);
            const Vector3 screen{100.0f, 1000.0f, 10.0f};
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 1e-2f);
        }
    }
}

TEST(CameraMain, PrefersTheEnabledTaggedCamera) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    auto& first = world.CreateGameObject("boot camera").AddComponent<Camera>();
    GameObject& tagged = world.CreateGameObject("main");
    tagged.SetTag("MainCamera");
    auto& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &first);
}

TEST(CameraConfinerMath, KeepsTheViewInsideARectangleAndCentresWhereItDoesNotFit) {
    const CameraConfiner border({{0.0f, 0.0f}, {20.0f, 0.0f}, {20.0f, 10.0f}, {0.0f, 10.0f}});
    struct Case {
        Vector2 desired;
        Vector2 half;
        Vector2 expected;
    };
    const Case cases[] = {
        {{10.0f, 5.0f}, {3.0f, 2.0f}, {10.0f, 5.0f}},   // inside: untouched
        {{100.0f, 5.0f}, {3.0f, 2.0f}, {17.0f, 5.0f}},  // pushed back from the right edge
        {{-5.0f, -5.0f}, {3.0f, 2.0f}, {3.0f, 2.0f}},   // into the corner
        {{2.0f, 9.0f}, {12.0f, 2.0f}, {10.0f, 8.0f}},   // too wide: centred across
        {{2.0f, 9.0f}, {12.0f, 6.0f}, {10.0f, 5.0f}},   // too large both ways
        {{20.0f, 10.0f}, {10.0f, 5.0f}, {10.0f, 5.0f}}, // exactly the border's size
    };
    for (const Case& c : cases) {
        const Vector2 got = border.Confine(c.desired, c.half);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.desired.x << "," << c.desired.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.desired.x << "," << c.desired.y;
    }
}

TEST(CameraConfinerMath, KeepsEveryCornerInsideAConvexBorder) {
    // A diamond, given clockwise and closed, to show neither matters.
    const CameraConfiner border(
        {{0.0f, 10.0f}, {10.0f, 0.0f}, {0.0f, -10.0f}, {-10.0f, 0.0f}, {0.0f, 10.0f}});
    ASSERT_TRUE(border.IsConvex());
    const Vector2 half{1.0f, 1.0f};
    const Vector2 pushedRight = border.Confine({20.0f, 0.0f}, half);
    EXPECT_NEAR(pushedRight.x, 8.0f, 1e-3f); // not 9, which the bounding box would allow
    EXPECT_NEAR(pushedRight.y, 0.0f, 1e-3f);
    for (const Vector2 desired : {Vector2{20.0f, 0.0f}, Vector2{7.0f, 7.0f}, Vector2{-3.0f, -30.0f},
                                  Vector2{0.5f, 0.5f}, Vector2{-9.0f, 2.0f}}) {
        const Vector2 centre = border.Confine(desired, half);
        for (const Vector2 corner : Corners(centre, half)) {
            EXPECT_LE(std::fabs(corner.x) + std::fabs(corner.y), 10.0f + 1e-3f)
                << "from " << desired.x << "," << desired.y;
        }
    }
}

TEST(CameraConfinerMath, ConcaveBorderConfinesToItsBoundingBox) {
    // An L shape.
    const CameraConfiner border(
        {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 4.0f}, {4.0f, 4.0f}, {4.0f, 10.0f}, {0.0f, 10.0f}});
    EXPECT_FALSE(border.IsConvex());
    const Vector2 got = border.Confine({30.0f, 30.0f}, {1.0f, 1.0f});
    EXPECT_NEAR(got.x, 9.0f, 1e-3f);
    EXPECT_NEAR(got.y, 9.0f, 1e-3f);
}

namespace {

struct Rig {
    World world;
    GameObject& cameraObject;
    Camera& camera;
    FollowCamera& follow;
    GameObject& hero;

    Rig()
        : cameraObject(world.CreateGameObject("main camera")), camera(cameraObject.AddComponent<Camera>()),
          follow(world.CreateGameObject("follow camera").AddComponent<FollowCamera>()),
          hero(world.CreateGameObject("hero")) {
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        follow.SetFollow(hero.GetTransform());
    }
};

} // namespace

TEST(FollowCamera, TracksItsTargetInTheSameFrameAndKeepsTheCameraDepth) {
    Rig rig;
    rig.hero.AddComponent<Walker>(Vector3{0.5f, -0.25f});
    rig.world.StepFrames(4, kFrame);
    const Vector3 hero = rig.hero.GetTransform().Position();
    ExpectNear(rig.cameraObject.GetTransform().Position(), {hero.x, hero.y, -10.0f});
    EXPECT_EQ(rig.follow.DrivenCamera(), &rig.camera);
}

TEST(FollowCamera, ViewStaysInsideTheBorderWhereverTheTargetGoes) {
    Rig rig;
    const WorldRect border{{-20.0f, -15.0f}, {20.0f, 15.0f}};
    rig.follow.SetConfiner(
        {border.min, {border.max.x, border.min.y}, border.max, {border.min.x, border.max.y}});
    rig.follow.SetOrthographicSize(6.0f);
    for (const Vector3 at : {Vector3{0.0f, 0.0f}, Vector3{100.0f, 3.0f}, Vector3{-19.0f, -14.0f},
                             Vector3{5.0f, 40.0f}, Vector3{-3.0f, 2.0f}}) {
        rig.hero.GetTransform().SetPosition(at);
        rig.world.Step(kFrame);
        const WorldRect view = rig.camera.ViewBounds();
        EXPECT_TRUE(border.Encloses(view, 1e-3f)) << "target at " << at.x << "," << at.y;
        if (border.Encloses(WorldRect::FromCenter(at.XY(), rig.camera.HalfExtents()))) {
            ExpectNear(rig.cameraObject.GetTransform().Position(), {at.x, at.y, -10.0f});
        }
    }
}

TEST(FollowCamera, OrthographicSizeAppliesAtOnceAndALargerViewIsCentred) {
    Rig rig;
    rig.follow.SetConfiner({{0.0f, 0.0f}, {8.0f, 0.0f}, {8.0f, 30.0f}, {0.0f, 30.0f}});
    rig.follow.SetOrthographicSize(4.0f); // 4.5 wide on the portrait screen: fits across
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 4.0f);
    rig.hero.GetTransform().SetPosition({100.0f, 10.0f});
    rig.world.Step(kFrame);
    EXPECT_NEAR(rig.cameraObject.GetTransform().Position().x, 8.0f - rig.camera.HalfExtents().x, 1e-3f);

    rig.follow.SetOrthographicSize(10.0f); // 11.25 wide: wider than the border
    EXPECT_FLOAT_EQ(rig.follow.OrthographicSize(), 10.0f);
    rig.world.Step(kFrame);
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 10.0f);
    ExpectNear(rig.cameraObject.GetTransform().Position(), {4.0f, 10.0f, -10.0f});
}

TEST(FollowCamera, BorderGivenRelativeToAnObjectMovesWithIt) {
    Rig rig;
    GameObject& location = rig.world.CreateGameObject("location");
    rig.follow.SetConfiner({{-10.0f, -10.0f}, {10.0f, -10.0f}, {10.0f, 10.0f}, {-10.0f, 10.0f}}, location);
    rig.follow.SetOrthographicSize(5.0f);
    rig.hero.GetTransform().SetPosition({50.0f, 0.0f});
    rig.world.Step(kFrame);
    const float reach = 10.0f - rig.camera.HalfExtents().x;
    EXPECT_NEAR(rig.cameraObject.GetTransform().Position().x, reach, 1e-3f);
    location.GetTransform().SetPosition({20.0f, 0.0f});
    rig.world.Step(kFrame);
    EXPECT_NEAR(rig.cameraObject.GetTransform().Position().x, 20.0f + reach, 1e-3f);
    rig.world.Destroy(location); // at the end of this frame
    rig.world.StepFrames(2, kFrame);
    EXPECT_NEAR(rig.cameraObject.GetTransform().Position().x, 50.0f, 1e-3f) << "no border once it is gone";
}

TEST(FollowCamera, DampingClosesTheGapOverTimeAndSnapJumps) {
    Rig rig;
    rig.follow.SetDamping(1.0f);
    rig.world.Step(kFrame); // the first drive jumps to the target
    ExpectNear(rig.cameraObject.GetTransform().Position(), {0.0f, 0.0f, -10.0f});

    rig.hero.GetTransform().SetPosition({10.0f, 0.0f});
    rig.world.Step(kFrame);
    const float afterOneFrame = rig.cameraObject.GetTransform().Position().x;
    EXPECT_GT(afterOneFrame, 0.0f);
    EXPECT_LT(afterOneFrame, 1.0f);
    rig.world.StepSeconds(1.0, kFrame);
    EXPECT_NEAR(rig.cameraObject.GetTransform().Position().x, 9.9f, 0.05f);

    // At time scale 0 the camera waits, unless it follows real time.
    rig.world.Time().SetTimeScale(0.0f);
    rig.hero.GetTransform().SetPosition({-10.0f, 0.0f});
    rig.world.StepFrames(10, kFrame);
    EXPECT_GT(rig.cameraObject.GetTransform().Position().x, 9.0f);
    rig.follow.SetIgnoreTimeScale(true);
    rig.world.StepFrames(10, kFrame);
    EXPECT_LT(rig.cameraObject.GetTransform().Position().x, 9.0f);

    rig.hero.GetTransform().SetPosition({30.0f, 5.0f});
    rig.follow.SnapToTarget();
    ExpectNear(rig.cameraObject.GetTransform().Position(), {30.0f, 5.0f, -10.0f});
}

TEST(FollowCamera, AShakeMovesTheViewOnTopOfTheFollowAndLeavesNoDriftWhenItStops) {
    Rig rig;
    rig.follow.SetDamping(0.3f);
    rig.hero.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    rig.world.StepFrames(2, kFrame);
    const Vector3 settled = rig.cameraObject.GetTransform().Position();
    for (int frame = 0; frame < 30; ++frame) {
        const Vector2 shake{frame % 2 == 0 ? 0.4f : -0.4f, 0.2f};
        rig.follow.SetShakeOffset(shake);
        rig.world.Step(kFrame);
        ExpectNear(rig.cameraObject.GetTransform().Position(),
                   {settled.x + shake.x, settled.y + shake.y, -10.0f});
    }
    rig.follow.SetShakeOffset({});
    rig.world.Step(kFrame);
    ExpectNear(rig.cameraObject.GetTransform().Position(), settled);
}
