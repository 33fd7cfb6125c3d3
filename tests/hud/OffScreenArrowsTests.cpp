// The off-screen enemy arrows in a real run: which enemies get one, where it stands and how it
// turns, and that runs never share arrows.

#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hud/OutOfBounds.h"
#include "hud/OutOfBoundsMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

// Checks the placement on its own, without a world. For this screen the centre is (500, 1000), and
// the edge lines lie 480 to each side of it and 980 above and below.
TEST(OutOfBoundsPlacementTest, ArrowStandsWhereTheRayFromTheCentreMeetsTheEdgeLines) {
    constexpr float W = 1000.0f;
    constexpr float H = 2000.0f;
    // The line the ray meets first decides. For (1, 1) the right line is 480 away, where the
    // height is 1000 + 480 = 1480, still below 1980. For (-1, -4) the left line would be met far
    // below the screen, so the bottom line counts: 980 down means 980 / 4 = 245 to the left, and x
    // = 255.
    const struct {
        engine::Vector3 direction;
        engine::Vector3 expected;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, {980.0f, 1000.0f, 0.0f}}, // right: on the vertical line
        {{-3.0f, 0.0f, 0.0f}, {20.0f, 1000.0f, 0.0f}}, // left
        {{1.0f, 1.0f, 0.0f}, {980.0f, 1480.0f, 0.0f}}, // 45 degrees: still the vertical line
        {{0.0f, 5.0f, 0.0f}, {500.0f, 1980.0f, 0.0f}}, // straight up: top centre
        {{0.0f, -1.0f, 0.0f}, {500.0f, 20.0f, 0.0f}},  // straight down
        {{-1.0f, -4.0f, 0.0f}, {255.0f, 20.0f, 0.0f}}, // steep: on the horizontal line
        {{0.0f, 0.0f, 0.0f}, {980.0f, 0.0f, 0.0f}},    // no direction: what is not a number is 0
    };
    for (const auto& c : cases) {
        const engine::Vector3 at = OutOfBounds::MarkerPosition(c.direction, W, H);
        EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.direction.x << ", " << c.direction.y;
        EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.direction.x << ", " << c.direction.y;
        EXPECT_EQ(at.z, 0.0f);
    }
}

// Each test begins inside a started run with the arrows at work. Enemies are placed relative to
// the hero, whom the tests take as the centre of the view, so offsets compare directly with
// halfWidth_ and halfHeight_.
class OffScreenArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        // A fatal failure in SetUp keeps the test body from running, which is why the tests can
        // use arrows_ and the half sizes without checking them.
        ASSERT_TRUE(session_->Booted());
        session_->StartRun();
        session_->Advance(0.1);
        arrows_ = World().FindObjectOfType<OutOfBounds>();
        ASSERT_NE(arrows_, nullptr);
        ASSERT_TRUE(arrows_->GameStatus());
        const engine::Camera* const camera = engine::Camera::Main(World());
        ASSERT_NE(camera, nullptr);
        halfHeight_ = camera->OrthographicSize();
        const engine::Screen& screen = World().GetScreen();
        // The orthographic size is half the height of the view, and the width follows from the
        // screen's shape. The casts matter: with whole numbers a portrait screen such as 1080 by
        // 1920 would give 0 instead of 0.5625.
        halfWidth_ = halfHeight_ * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    }
    void TearDown() override {
        // The list holds plain pointers to objects of the session's world, so it is emptied before
        // that world goes.
        enemies_.clear();
        session_.reset();
    }

    engine::World& World() { return session_->World(); }
    engine::Vector3 HeroPosition() { return session_->Manager().Hero()->GetTransform().Position(); }

    // An enemy `offset` away from the hero, announced as spawned. Its object stays switched off: only
    // its place matters here.
    EnemyController& Enemy(engine::Vector3 offset) {
        engine::GameObject& object = World().CreateGameObject("Enemy");
        object.SetActive(false);
        object.GetTransform().SetPosition(HeroPosition() + offset);
        EnemyController& enemy = object.AddComponent<EnemyController>();
        // This event is what tells the arrows about the enemy. The position is set first, so
        // whoever handles the event finds the enemy in its place.
        PubSubService::Publish(EnemySpawnedEvent(enemy));
        enemies_.push_back(&enemy);
        return enemy;
    }
    void Frame() { World().Step(1.0 / 60.0); }
    // Arrows whose objects are still in the world, shown or kept in the pool.
    std::size_t ArrowObjects() { return World().FindObjectsOfType<OutOfBoundsMarker>(true).size(); }

    save_test::TempFolder folder_;
    // Exists before SetUp boots the game, so the log lines of the boot are captured too.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    OutOfBounds* arrows_ = nullptr;
    float halfWidth_ = 0.0f;
    float halfHeight_ = 0.0f;
    std::vector<EnemyController*> enemies_;
};

TEST_F(OffScreenArrowsTest, AnEnemyOnTheEdgeOfTheViewIsInViewAndOneBeyondItGetsAnArrow) {
    // The edge belongs to the view: an offset of exactly half the width, or exactly a corner, gets
    // no arrow, while 0.01 beyond the top does.
    EnemyController& onEdge = Enemy({halfWidth_, 0.0f, 0.0f});
    EnemyController& cornerEdge = Enemy({-halfWidth_, -halfHeight_, 0.0f});
    EnemyController& beyond = Enemy({0.0f, halfHeight_ + 0.01f, 0.0f});
    Frame();
    EXPECT_EQ(arrows_->MarkerOf(onEdge), nullptr);
    EXPECT_EQ(arrows_->MarkerOf(cornerEdge), nullptr);
    OutOfBoundsMarker* const marker = arrows_->MarkerOf(beyond);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(arrows_->MarkerCount(), 1u);

    // Straight above: top centre, its up axis pointing up.
    const engine::Screen& screen = World().GetScreen();
    // The arrow's position is in screen pixels, unlike the enemy's, which is in world units.
    const engine::Vector3 at = marker->GetTransform().Position();
    EXPECT_NEAR(at.x, screen.width / 2.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.99f * screen.height, 0.01f);
    EXPECT_NEAR(marker->GetTransform().Up().y, 1.0f, 1e-4f);
}

TEST_F(OffScreenArrowsTest, ArrowTurnsToItsEnemyAndFollowsIt) {
    EnemyController& enemy = Enemy({3.0f * halfWidth_, 0.0f, 0.0f});
    Frame();
    OutOfBoundsMarker* const marker = arrows_->MarkerOf(enemy);
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->GetTransform().Up().x, 1.0f, 1e-4f);

    // Equal offsets left and down make a diagonal of 45 degrees, so both parts of the unit
    // direction are -0.7071, the negative root of one half.
    enemy.GetTransform().SetPosition(HeroPosition() +
                                     engine::Vector3{-3.0f * halfWidth_, -3.0f * halfWidth_, 0.0f});
    Frame();
    // The same arrow has to move along with its enemy; taking a new one whenever the direction
    // changes would fail here.
    ASSERT_EQ(arrows_->MarkerOf(enemy), marker);
    const engine::Vector3 up = marker->GetTransform().Up();
    EXPECT_NEAR(up.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(up.y, -std::sqrt(0.5f), 1e-4f);

    // Back in view: the arrow goes.
    enemy.GetTransform().SetPosition(HeroPosition());
    Frame();
    EXPECT_EQ(arrows_->MarkerOf(enemy), nullptr);
    // The arrow can still be read after it left its enemy, because it is switched off and kept for
    // reuse, not destroyed.
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
}

TEST_F(OffScreenArrowsTest, OnlyTheFifteenNearestCarryArrowsAndAnEnemyInViewTakesAPlaceWithoutOne) {
    std::vector<EnemyController*> far;
    for (int i = 0; i < 20; ++i) {
        // Each enemy stands one unit further out than the one before, so the index is also the
        // order by distance, and numbers 0 to 14 are the fifteen nearest.
        far.push_back(&Enemy({2.0f * halfWidth_ + static_cast<float>(i), 0.0f, 0.0f}));
    }
    Frame();
    EXPECT_EQ(arrows_->MarkerCount(), 15u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(arrows_->MarkerOf(*far[i]) != nullptr, i < 15) << "enemy " << i;
    }

    // The fifteen places are given out by distance before the view is considered. This enemy takes
    // the first place and needs no arrow, so numbers 0 to 13 keep theirs and number 14 drops out:
    // 14 arrows in total.
    Enemy({0.5f, 0.0f, 0.0f}); // the nearest of all, in view
    Frame();
    EXPECT_EQ(arrows_->MarkerCount(), 14u);
    EXPECT_EQ(arrows_->MarkerOf(*far[14]), nullptr);
    EXPECT_NE(arrows_->MarkerOf(*far[13]), nullptr);
}

TEST_F(OffScreenArrowsTest, AReleasedEnemyLosesItsArrowInTheSameFrame) {
    EnemyController& enemy = Enemy({3.0f * halfWidth_, 0.0f, 0.0f});
    Frame();
    ASSERT_NE(arrows_->MarkerOf(enemy), nullptr);
    // The enemy's object stays where it was, outside the view, so its arrow can go only because of
    // this event and not because of its position.
    PubSubService::Publish(EnemyReleasedEvent(enemy));
    Frame();
    EXPECT_EQ(arrows_->MarkerOf(enemy), nullptr);
    EXPECT_EQ(arrows_->MarkerCount(), 0u);
    EXPECT_EQ(arrows_->TrackedEnemies(), 0u);
}

TEST_F(OffScreenArrowsTest, TheEndOfARunTakesEveryArrowAwayAndTheNextRunBuildsNewOnes) {
    for (int i = 0; i < 5; ++i) {
        Enemy({3.0f * halfWidth_, static_cast<float>(i), 0.0f});
    }
    Frame();
    // A sixth enemy that is tracked but has no arrow. The end of the run must forget it as well,
    // which the later check for zero tracked enemies covers.
    EnemyController& inView = Enemy({0.5f, 0.0f, 0.0f});
    (void)inView;
    Frame();
    ASSERT_EQ(arrows_->MarkerCount(), 5u);

    GameManager::PlayerWon();
    session_->Advance(0.1);
    session_->Manager().ClearScene(false, false, false);
    Frame();
    EXPECT_FALSE(arrows_->GameStatus());
    EXPECT_EQ(arrows_->MarkerCount(), 0u);
    EXPECT_EQ(arrows_->TrackedEnemies(), 0u);
    // Counts pooled arrows too, so zero means their objects are gone from the world and not merely
    // hidden.
    EXPECT_EQ(ArrowObjects(), 0u);

    session_->StartRun();
    session_->Advance(0.1);
    EnemyController& next = Enemy({0.0f, -3.0f * halfHeight_, 0.0f});
    Frame();
    EXPECT_NE(arrows_->MarkerOf(next), nullptr);
    // One enemy, one arrow object: the new run built exactly what it needed and inherited nothing
    // from the five of the last run.
    EXPECT_EQ(ArrowObjects(), 1u);
}

} // namespace
