/*
 * Tests the fence that closes round a boss, first alone and then inside a whole run. The arena
 * fixture builds a walled box, the services and a hero by hand, so that segment positions, sizes
 * and pool counts can be checked to fractions of a unit. The run fixture goes through the spawn
 * services instead and follows the count of fenced enemies that decides when the fence falls. In
 * both, the corners kept by the fence service are the rectangle in force, and they are empty when
 * no fence stands.
 */
#include "enemies/MovementTestWorld.h"
#include "enemies/bosses/BossFence.h"
#include "enemies/bosses/BossFenceEnemiesService.h"
#include "enemies/bosses/BossFenceFactory.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/bosses/FenceWall.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/LocationScene.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

TEST(BossFenceSide, TakesItsCheckPointsToTheNearestWholeNumberWithHalvesToTheEvenOne) {
    struct Case {
        float length;
        float spacing;
        int points;
    };
    // The count is length over spacing, rounded. 2.5 goes down to 2 and 3.5 up to 4, as halves go
    // to the even neighbour; likewise 7 / 2 = 3.5 gives 4 and 5 / 2 = 2.5 gives 2. A side shorter
    // than about half the spacing gets no point at all.
    for (const Case c : {Case{10.0f, 1.0f, 10}, Case{2.5f, 1.0f, 2}, Case{3.5f, 1.0f, 4}, Case{0.4f, 1.0f, 0},
                         Case{0.5f, 1.0f, 0}, Case{7.0f, 2.0f, 4}, Case{5.0f, 2.0f, 2}}) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(BossFenceService::CheckPointCount(c.length, c.spacing), c.points);
    }
}

// A walled location 40 × 30 round the origin with the hero in it, and the fence service alone,
// with a fence of 6 × 10 for the Bazooka drawn right on the hero.
class FenceArena : public enemy_test::MovementTestWorld {
protected:
    // Half sizes, since the box is centred on the origin; its inner faces lie at x = ±20 and y =
    // ±15.
    static constexpr float HalfWidth = 20.0f;
    static constexpr float HalfHeight = 15.0f;

    static BossFenceConfigSo Config(float maxPlayerOffset = 0.0f) {
        BossFenceConfigSo config;
        config.obstacleCheckRadius = 0.3f;
        config.bossFenceTemplate = vexium::BossFence::Template();
        config.fenceWallTemplate = FenceWall::Template();
        FenceSizeConfig size;
        // Two kinds share one size entry; a kind listed in no entry gets no fence.
        size.fenceEnemies = {EnemyType::BazookaBoss, EnemyType::MiniBossBazooka};
        size.fenceSize = {6.0f, 10.0f};
        // At 0 the fence is centred exactly on the hero, which is what makes the coordinates in
        // the tests predictable.
        size.maxPlayerOffset = maxPlayerOffset;
        config.fenceSizeConfigs = {size};
        return config;
    }

    // Builds the world in order: location, services, then the manager that brings in the hero, and
    // last the start of the session for the fences. It returns void because gtest's fatal
    // assertions can be used only in such functions.
    void StartRun(engine::Vector2 heroAt, BossFenceConfigSo config = Config(), bool topCorners = true) {
        LocationLayout layout;
        layout.name = "Box";
        const std::vector<engine::Vector2> box = {{-HalfWidth, -HalfHeight},
                                                  {HalfWidth, -HalfHeight},
                                                  {HalfWidth, HalfHeight},
                                                  {-HalfWidth, HalfHeight}};
        layout.cameraBorders = box;
        layout.enemySpawnArea = box;
        layout.spawnPoints = {{0.0f, 0.0f}};
        // Each wall is 1 thick with its centre half a unit outside the box, so its inner face is
        // on the border: 20.5 - 0.5 = 20. The lengths of 32 and 42 add 1 at each end to close the
        // corners.
        for (const auto& [at, size] :
             {std::pair{engine::Vector2{HalfWidth + 0.5f, 0.0f}, engine::Vector2{1.0f, 32.0f}},
              std::pair{engine::Vector2{-HalfWidth - 0.5f, 0.0f}, engine::Vector2{1.0f, 32.0f}},
              std::pair{engine::Vector2{0.0f, HalfHeight + 0.5f}, engine::Vector2{42.0f, 1.0f}},
              std::pair{engine::Vector2{0.0f, -HalfHeight - 0.5f}, engine::Vector2{42.0f, 1.0f}}}) {
            LocationWall wall;
            wall.center = at;
            wall.size = size;
            layout.walls.push_back(wall);
        }
        engine::GameObject& root = BuildLocation(world, layout, nullptr);

        engine::GameObject& services = world.CreateGameObject("Services");
        distribution = &world.CreateGameObject("Distribution", &services.GetTransform())
                            .AddComponent<EnemiesSpawnSystemDistributionService>();
        // Both services get their run context before they are initialized, and are registered only
        // after that.
        distribution->SetRunContext(run);
        distribution->InitializeService();
        ServicesContainer::AddService(*distribution);
        fences = &world.CreateGameObject("BossFenceService", &services.GetTransform())
                      .AddComponent<BossFenceService>();
        auto visual = std::make_shared<BossFenceVisualConfigSo>();
        // Walks the enum's own entries, so each fence part has a look and none is forgotten when a
        // part is added.
        for (const EnumNameEntry<FencePart>& part : EnumNames<FencePart>::entries) {
            const bool sideways = part.value == FencePart::Left || part.value == FencePart::Right;
            FencePartVisualConfig look;
            look.fencePartSprite = std::string(part.name);
            look.defaultScale = {0.5f, 0.5f};
            // The factor says along which axis a segment stretches with its length: y for left and
            // right, x for top and bottom. Posts have a small factor on both axes, which makes
            // them slightly smaller than their default.
            look.scaleFactor = part.value == FencePart::Corners ? engine::Vector2{0.2f, 0.2f}
                               : sideways                       ? engine::Vector2{0.0f, 1.0f}
                                                                : engine::Vector2{1.0f, 0.0f};
            look.renderOrder = static_cast<int>(part.value);
            visual->fencePartsConfigsDict.Set(part.value, look);
        }
        visual->spawnTopCorners = topCorners;
        fences->SetConfigs(std::make_shared<const BossFenceConfigSo>(std::move(config)), visual);
        fences->SetRunContext(run);
        fences->InitializeService();
        ServicesContainer::AddService(*fences);

        engine::GameObject& managerObject = world.CreateGameObject("GameManager");
        // The manager's object stays inactive while its components and scene objects are put in
        // place, so activation finds them complete.
        managerObject.SetActive(false);
        managerObject.AddComponent<GameplayStatsController>();
        GameManager& manager = managerObject.AddComponent<GameManager>();
        GameManager::SceneObjects scene;
        scene.heroTemplate = engine::Prefab("Hero", [](engine::GameObject& hero) {
            hero.SetTag(std::string(ColliderTags::Player));
            hero.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            hero.AddComponent<HeroController>();
        });
        scene.locations = {root};
        // The manager's own position is what carries the hero's start point; heroAt is used
        // nowhere else.
        managerObject.GetTransform().SetPosition({heroAt.x, heroAt.y, 0.0f});
        scene.spawnTransformObj = world.CreateGameObject("SpawnTransform");
        scene.run = run;
        manager.SetSceneObjects(std::move(scene));
        managerObject.SetActive(true);
        {
            // The capture lasts only for this block, so messages logged later by the fence service
            // can still be seen by a test's own capture.
            const engine::LogCapture quiet(engine::LogCapture::Echo::Off);
            manager.PrepareGame(GameMode::Common);
        }
        ASSERT_NE(manager.Hero(), nullptr);
        activeBox = manager.ActiveLocation();
        ASSERT_NE(activeBox, nullptr);
        fences->HandleGameplaySessionStarted();
    }

    // The segments of the standing fence under the part's holder, bottom first.
    std::vector<const FenceWall*> Walls(FencePart part) const {
        std::vector<const FenceWall*> walls;
        const vexium::BossFence* const fence = fences->CurrentActiveFence();
        // No fence gives an empty list, so callers can test the size without asking first whether
        // one stands.
        if (fence == nullptr) {
            return walls;
        }
        for (const engine::Ref<FenceWall>& wall : fence->FenceWalls()) {
            const engine::Transform* const parent = wall->GetTransform().Parent();
            // A segment belongs to the part whose name its holder carries. The enum value is used
            // as an index, so the name entries must be in enum order, starting at zero.
            if (parent != nullptr && parent->GetGameObject().Name() ==
                                         EnumNames<FencePart>::entries[static_cast<int>(part)].name) {
                walls.push_back(wall.Get());
            }
        }
        // Sorted by height, then from left to right, so for the four posts the order is bottom
        // left, bottom right, top left, top right.
        std::sort(walls.begin(), walls.end(), [](const FenceWall* a, const FenceWall* b) {
            const engine::Vector3 pa = a->GetTransform().Position();
            const engine::Vector3 pb = b->GetTransform().Position();
            return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
        });
        return walls;
    }
    static engine::Vector2 At(const FenceWall& wall) { return wall.GetTransform().Position().XY(); }

    EnemiesSpawnSystemDistributionService* distribution = nullptr;
    BossFenceService* fences = nullptr;
    LocationController* activeBox = nullptr;
};

TEST_F(FenceArena, SidesAreSegmentsBrokenWhereAnObstacleStandsWithPostsAtTheCorners) {
    StartRun({0.0f, 0.0f});
    // The left side runs from (-3, -5) up to (-3, 5), checked at y = -5 .. 4; the fifth check point
    // (y = -1) is blocked.
    Pillar({-3.0f, -1.0f}, 0.2f);
    // The pillar's radius of 0.2 and the check radius of 0.3 reach 0.5 together. With check points
    // 1 apart, only the one at y = -1 is blocked and its neighbours at -2 and 0 stay free.
    ASSERT_TRUE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    ASSERT_TRUE(fences->FenceSpawned());

    const std::vector<const FenceWall*> left = Walls(FencePart::Left);
    ASSERT_EQ(left.size(), 2u);
    // From the start to the fourth point, and from the sixth point to the side's end.
    EXPECT_NEAR(At(*left[0]).x, -3.0f, 1e-4f);
    // The lower segment runs from -5 to -2, so its middle is -3.5 and its length 3. The upper one
    // runs from 0 to 5, with its middle at 2.5 and a length of 5.
    EXPECT_NEAR(At(*left[0]).y, -3.5f, 1e-4f);
    // The size is the default plus the factor times what the length has beyond the default: 0.5 +
    // 1 × (3 - 0.5) = 3. Across the side the factor is 0, so the thickness stays 0.5.
    EXPECT_NEAR(left[0]->WallSize().y, 0.5f + (3.0f - 0.5f), 1e-4f);
    EXPECT_NEAR(left[0]->WallSize().x, 0.5f, 1e-4f);
    EXPECT_NEAR(At(*left[1]).y, 2.5f, 1e-4f);
    EXPECT_NEAR(left[1]->WallSize().y, 0.5f + (5.0f - 0.5f), 1e-4f);

    for (const FencePart whole : {FencePart::Right, FencePart::Top, FencePart::Bottom}) {
        SCOPED_TRACE(static_cast<int>(whole));
        ASSERT_EQ(Walls(whole).size(), 1u) << "an unbroken side is one segment";
    }
    EXPECT_NEAR(At(*Walls(FencePart::Top)[0]).y, 5.0f, 1e-4f);
    EXPECT_NEAR(Walls(FencePart::Top)[0]->WallSize().x, 0.5f + (6.0f - 0.5f), 1e-4f);
    const std::vector<const FenceWall*> posts = Walls(FencePart::Corners);
    ASSERT_EQ(posts.size(), 4u);
    // 0.5 - 0.5 × 0.2 = 0.4, which is also what the sides' formula gives for a length of 0.
    EXPECT_NEAR(posts[0]->WallSize().x, 0.5f - 0.5f * 0.2f, 1e-4f)
        << "a post is its default less half its factor";
    for (const engine::Ref<FenceWall>& wall : fences->CurrentActiveFence()->FenceWalls()) {
        EXPECT_TRUE(wall->ObstacleActive()) << "every segment stops the hero once the fence stands";
        EXPECT_EQ(
            wall->GetComponentInChildren<engine::BoxCollider2D>(true)->GetGameObject().CompareTag("Obstacle"),
            true);
    }
}

TEST_F(FenceArena, ABlockedCornerGetsNoPostAndTopPostsCanBeLeftOut) {
    StartRun({0.0f, 0.0f}, Config(), false);
    Pillar({-3.0f, -5.0f}, 0.2f);
    ASSERT_TRUE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    const std::vector<const FenceWall*> posts = Walls(FencePart::Corners);
    // The two top posts are switched off and the pillar stands on the bottom left corner, which
    // leaves the bottom right one.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NEAR(At(*posts[0]).x, 3.0f, 1e-4f);
    EXPECT_NEAR(At(*posts[0]).y, -5.0f, 1e-4f);
}

TEST_F(FenceArena, NearTheEdgeTheRectangleMovesTowardTheCentreInEqualStepsUntilItFits) {
    // The hero 2 units from the right wall: the fence, 3 units each side, must move left.
    StartRun({18.0f, 0.0f});
    ASSERT_TRUE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    const engine::Vector2 bottomLeft = *fences->CachedCorner(RectangleCorner::BottomLeft);
    const engine::Vector2 topRight = *fences->CachedCorner(RectangleCorner::TopRight);
    // The service keeps corners rather than a centre, so the centre is worked out from two
    // opposite ones.
    const engine::Vector2 centre = (bottomLeft + topRight) * 0.5f;
    // Steps of a hundredth of the way to the location's centre, 0.18 units each.
    const float steps = (18.0f - centre.x) / 0.18f;
    // The shift must be a whole number of steps. The right edge starts at 21 and has to come back
    // by at least 1, so six steps of 0.18 are needed: 1.08 puts the centre at 16.92 and the edge
    // at 19.92.
    EXPECT_NEAR(steps, std::round(steps), 1e-2f);
    EXPECT_LE(topRight.x, HalfWidth + 1e-3f);
    EXPECT_GT(topRight.x, HalfWidth - 0.18f - 1e-3f) << "the first step that fits";
    // The hero and the location's centre are both at y = 0, so the way between them has no
    // vertical part.
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_LE(bottomLeft.x, 18.0f) << "the hero stays inside";
}

TEST_F(FenceArena, WithNoPlaceFoundTheBossAppearsInsideTheWallsWithoutAFence) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    BossFenceConfigSo config = Config();
    // Taller than the location itself: it fits nowhere.
    config.fenceSizeConfigs[0].fenceSize = {6.0f, 40.0f};
    // Bounds the search, which cannot succeed with a fence 40 high in a box 30 high.
    config.criticalSpawnTries = 10;
    // The hero stands 3 units from two walls, so a rectangle of this size round it would reach
    // well beyond the box.
    StartRun({17.0f, 12.0f}, std::move(config));
    EXPECT_FALSE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    EXPECT_TRUE(log.Contains("FENCE PLACE POSITION NOT FOUND!"));
    EXPECT_FALSE(fences->FenceSpawned());
    EXPECT_FALSE(fences->CachedCorner(RectangleCorner::TopRight).has_value())
        << "the rectangles tried stood across the walls";
    // Asked twenty times, so that a single lucky point cannot pass for the rule that the boss
    // stays inside the walls.
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 at = fences->GetInFenceSpawnPosition(EnemyType::BazookaBoss);
        EXPECT_TRUE(activeBox->IsPointInsideLocationBounds(at.XY())) << at.x << ", " << at.y;
    }
}

TEST_F(FenceArena, AKindWithoutASizeGetsNoFence) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    StartRun({0.0f, 0.0f});
    // The call reports failure by its result and a log line that names the kind, and leaves no
    // fence behind.
    EXPECT_FALSE(fences->SpawnBossFence(EnemyType::BossVasiliy));
    EXPECT_TRUE(log.Contains("no fence size config for enemy BossVasiliy!"));
    EXPECT_FALSE(fences->FenceSpawned());
}

TEST_F(FenceArena, ComingDownItsWallsGoBackToThePoolWholeAndTheRunsEndLetsGoOfThem) {
    StartRun({0.0f, 0.0f});
    ASSERT_TRUE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    EXPECT_FALSE(fences->SpawnBossFence(EnemyType::MiniBossBazooka)) << "one fence at a time";
    // The factory's count of walls made is the measure of reuse: it must not rise when a second
    // fence of the same shape is put up.
    const std::size_t made = fences->Factory()->WallsMade();
    ASSERT_EQ(made, 8u) << "four sides and four posts";
    // A Ref reads as null once its object is destroyed, so it can be asked about the fence after
    // the removal, where a plain pointer would dangle.
    const engine::Ref<engine::GameObject> fenceObject(&fences->CurrentActiveFence()->GetGameObject());

    fences->RemoveBossFence();
    Step();
    EXPECT_FALSE(fences->FenceSpawned());
    EXPECT_FALSE(fences->CachedCorner(RectangleCorner::TopRight).has_value());
    EXPECT_EQ(fenceObject.Get(), nullptr) << "the fence's own object is gone";
    // Had the walls stayed children of the fence, they would have been destroyed along with it,
    // and fewer would be idle.
    EXPECT_EQ(fences->Factory()->WallsIdle(), made) << "its walls were taken out of it first";
    // The search includes inactive objects, because idle walls are switched off and would be
    // missed otherwise.
    for (FenceWall* const wall : world.FindObjectsOfType<FenceWall>(true)) {
        EXPECT_FALSE(wall->ObstacleActive());
        EXPECT_FALSE(wall->GetGameObject().ActiveSelf());
    }

    // The next fence is built from the same walls.
    ASSERT_TRUE(fences->SpawnBossFence(EnemyType::BazookaBoss));
    EXPECT_EQ(fences->Factory()->WallsMade(), made);
    EXPECT_EQ(Walls(FencePart::Top).size(), 1u);

    fences->HandleGameplaySessionFinished();
    Step();
    EXPECT_FALSE(fences->FenceSpawned());
    // Removing a fence keeps its walls for the next one; the end of the session also empties the
    // pool, so both the count and the objects are gone.
    EXPECT_EQ(fences->Factory()->WallsMade(), 0u);
    EXPECT_TRUE(world.FindObjectsOfType<FenceWall>(true).empty());
}

// The fence in a whole run: the spawn service puts it up for a fenced boss, clears the map, places
// the boss inside, and the counting service takes it down after the last fenced death.
class FencedRun : public spawn_test::SpawnTestWorld {
protected:
    // The services exist only once the run has started, so they are looked up after StartRun and a
    // first step.
    FencedRun() {
        StartRun({spawn_test::Wave({spawn_test::Entry(EnemyType::Bluo, 20)}, 100, 1000.0f)});
        Step();
        spawnService = ServicesContainer::GetService<EnemySpawnService>();
        fences = ServicesContainer::GetService<BossFenceService>();
        fenced = ServicesContainer::GetService<BossFenceEnemiesService>();
    }
    // Takes an enemy straight from the pool and puts it at the given point, without a mark, so it
    // is there at once.
    EnemyController& Ordinary(engine::Vector2 at) {
        return *spawner->SpawnEnemyFromPool(
            std::make_shared<const EnemyConfig>(spawn_test::Entry(EnemyType::Bluo, 1)), nullptr, at);
    }
    // The fence and the count react to the mark at once, but the enemy itself appears later, so a
    // test must advance time before it looks for the boss.
    void Mark(EnemyType kind) {
        spawnService->SpawnEnemyMark(std::make_shared<const EnemyConfig>(spawn_test::Entry(kind, 1)),
                                     nullptr);
    }
    // Gives the first living enemy of the kind, or null while its mark is still waiting.
    EnemyController* Out(EnemyType kind) {
        for (EnemyController* const enemy : Alive()) {
            if (enemy->AttachedEnemyType() == kind) {
                return enemy;
            }
        }
        return nullptr;
    }

    EnemySpawnService* spawnService = nullptr;
    BossFenceService* fences = nullptr;
    BossFenceEnemiesService* fenced = nullptr;
};

// Two fenced enemies overlap: the first mark raises the fence and clears the map, the second only
// adds to the count, and the fence must outlast the first death and fall after the second.
TEST_F(FencedRun, ABossBringsTheFenceASecondJoinsItAndItFallsAfterTheLastFencedDeath) {
    EnemyController& early = Ordinary({1.0f, 0.0f});
    Mark(EnemyType::BazookaBoss);
    ASSERT_TRUE(fences->FenceSpawned());
    EXPECT_TRUE(early.AttachedEnemyDamageable()->IsDead()) << "the map is cleared for the boss";
    // Read right after the fence goes up, as the corners are cleared with it and the test needs
    // them to judge where the bosses appear.
    const engine::Vector2 lo = *fences->CachedCorner(RectangleCorner::BottomLeft);
    const engine::Vector2 hi = *fences->CachedCorner(RectangleCorner::TopRight);

    Advance(0.2);
    // Spawned after the first clearing and before the second mark, so its survival shows that a
    // second fenced enemy does not clear the map again.
    EnemyController& late = Ordinary({2.0f, 0.0f});
    // A magnet mini-boss is made from another kind's template; it is counted and uncounted alike.
    Mark(EnemyType::MagnetMiniBossBazooka);
    EXPECT_FALSE(late.AttachedEnemyDamageable()->IsDead()) << "no second clearing";
    EXPECT_EQ(fenced->EnemiesInFenceAmount(), 2);
    Advance(1.1);

    EnemyController* const boss = Out(EnemyType::BazookaBoss);
    // The mark asked for the magnet kind, yet the enemy that comes out carries the plain mini-boss
    // type. The count has to match the two, or it would never return to 0.
    EnemyController* const mini = Out(EnemyType::MiniBossBazooka);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(mini, nullptr);
    for (const EnemyController* const inside : {boss, mini}) {
        const engine::Vector2 at = inside->GetTransform().Position().XY();
        EXPECT_TRUE(at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y)
            << "it appears inside the fence";
    }

    boss->AttachedEnemyDamageable()->ApplyDeath();
    // Waits out the first boss's whole death sequence, so that the fence still standing is due to
    // the other enemy and not to a delay.
    Advance(3.0);
    EXPECT_TRUE(fences->FenceSpawned()) << "one fenced enemy is still alive";
    mini->AttachedEnemyDamageable()->ApplyDeath();
    Advance(1.0);
    EXPECT_TRUE(fences->FenceSpawned()) << "it falls only after the death sequence";
    Advance(2.0);
    EXPECT_FALSE(fences->FenceSpawned());
    EXPECT_EQ(fenced->EnemiesInFenceAmount(), 0);
}

TEST_F(FencedRun, UncountedDeathsChangeNothingAndTheRunsEndClearsTheCountAndTheFence) {
    Mark(EnemyType::BazookaBoss);
    ASSERT_TRUE(fences->FenceSpawned());
    // Removing a kind that was never counted answers false and must not push the count down for
    // the boss still inside.
    EXPECT_FALSE(fenced->RemoveFenceEnemy(EnemyType::MiniBossHimera));
    Ordinary({1.0f, 1.0f}).AttachedEnemyDamageable()->ApplyDeath();
    Step();
    EXPECT_EQ(fenced->EnemiesInFence(EnemyType::BazookaBoss), 1);
    EXPECT_TRUE(fences->FenceSpawned());

    // Ends the run with the boss alive, so the count cannot reach 0 through deaths and has to be
    // cleared by the run's end itself.
    manager->ClearScene(true, false, false);
    Step();
    EXPECT_FALSE(fences->FenceSpawned());
    EXPECT_EQ(fenced->EnemiesInFenceAmount(), 0);
    EXPECT_TRUE(world.FindObjectsOfType<FenceWall>(true).empty());
}

} // namespace
