/*
 * Drives the enemy projectile pools through the scene's shoot channels and spawn calls, then
 * checks which kind came out, where it stands and what direction it was sent in. Each template
 * builds a projectile that records its shots, so a test reads the outcome from the objects found
 * in the world. The later tests follow projectiles back through release, reuse, a manual clear and
 * the run's end. Jellybean alone is left without a template, to cover a kind that has no pool.
 */
#include "weapons/WeaponTestScene.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexium;
using weapon_test::kFrame;
using weapon_test::PoolScene;

namespace {

// Records the flights it is sent on.
class RecordingProjectile : public EnemyProjectileBase {
public:
    using EnemyProjectileBase::EnemyProjectileBase;
    void ShootProjectile(engine::Vector2 direction) override { shots.push_back(direction); }
    // One entry per launch, so comparing with a one-element vector checks both the direction and
    // that the projectile was launched exactly once.
    std::vector<engine::Vector2> shots;
};

engine::Prefab EnemyTemplate(EnemyProjectileType type) {
    // The kind is captured by value, since the builder may run after this function has returned.
    return engine::Prefab("EnemyProjectile",
                          [type](engine::GameObject& root) { root.AddComponent<RecordingProjectile>(type); });
}

ProjectilePoolSystem::EnemyTemplates AllButJellybean() {
    ProjectilePoolSystem::EnemyTemplates templates;
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (entry.value != EnemyProjectileType::Jellybean) {
            templates.Set(entry.value, EnemyTemplate(entry.value));
        }
    }
    return templates;
}

class EnemyProjectilePoolTest : public ::testing::Test {
protected:
    // The tests rely on spawn order here: the first spawned comes first and back() is the newest.
    std::vector<RecordingProjectile*> Flying() {
        return scene.World().FindObjectsOfType<RecordingProjectile>();
    }

    PoolScene scene{{WeaponProjectileType::Pistol}, AllButJellybean()};
    // A quarter turn differs from identity, so a rotation that was passed on can be told from the
    // default one.
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
};

TEST_F(EnemyProjectilePoolTest, ShootChannelsTakeTheirKindAndPlaceItAsTheyShould) {
    // The direction's z of 5 must be dropped: the recorded shot is (0, 1). The closing true
    // selects the elite kind.
    scene.artyShoot->RaiseEvent({1.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 5.0f}, turned, true);
    scene.policemanShoot->RaiseEvent({3.0f, 4.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const std::vector<RecordingProjectile*> flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    RecordingProjectile& arty = *flying[0];
    RecordingProjectile& policeman = *flying[1];
    EXPECT_EQ(arty.ProjectileType(), EnemyProjectileType::ArtyElite);
    EXPECT_EQ(arty.GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(arty.GetTransform().Rotation(), turned);
    EXPECT_EQ(arty.shots, std::vector<engine::Vector2>{engine::Vector2(0.0f, 1.0f)});
    EXPECT_EQ(policeman.ProjectileType(), EnemyProjectileType::Policeman);
    EXPECT_EQ(policeman.GetTransform().Rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(policeman.shots, std::vector<engine::Vector2>{engine::Vector2(1.0f, 0.0f)});

    // With false the same kind of request gives plain Craig; the two earlier projectiles are still
    // out, hence back().
    scene.craigShoot->RaiseEvent({}, {1.0f, 0.0f, 0.0f}, turned, false);
    EXPECT_EQ(Flying().back()->ProjectileType(), EnemyProjectileType::Craig);
}

TEST_F(EnemyProjectilePoolTest, BossRequestsReturnTheirProjectileAndLandingMarksGetNoDirection) {
    EnemyProjectileBase* const himera =
        scene.Pools().SpawnHimeraProjectile(EnemyProjectileType::Dicker, {1.0f, 1.0f}, {0.0f, -1.0f}, turned);
    ASSERT_NE(himera, nullptr);
    EXPECT_EQ(himera->ProjectileType(), EnemyProjectileType::Dicker);
    EXPECT_EQ(himera->GetTransform().Rotation(), turned);
    scene.Pools().SpawnMassBossZone({5.0f, 5.0f});
    RecordingProjectile& zone = *Flying().back();
    EXPECT_EQ(zone.ProjectileType(), EnemyProjectileType::MassBoss);
    // A landing mark is still launched once, with a zero direction, so the list holds one entry
    // and is not empty.
    EXPECT_EQ(zone.shots, std::vector<engine::Vector2>{engine::Vector2::Zero()});
}

TEST_F(EnemyProjectilePoolTest, AReleasedProjectileIsReusedAndASecondReleaseReachesNoPool) {
    EnemyProjectileBase* const first =
        scene.Pools().SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {}, {1.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    first->ReturnProjectileToPool();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    first->ReturnProjectileToPool();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "already been released"));
    // The count stays at 1 after two releases; a duplicate entry would let two later spawns share
    // one object.
    EXPECT_EQ(scene.Pools().IdleCount(EnemyProjectileType::Vasiliy), 1u);
    EXPECT_EQ(scene.Pools().SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {}, {1.0f, 0.0f}), first);
}

TEST_F(EnemyProjectilePoolTest, AManualClearDestroysIdleProjectilesAndThoseOutComeBackLater) {
    EnemyProjectileBase* const out =
        scene.Pools().SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {}, {});
    // Spawned while the first is still out, so this is a second object, and the clear finds one
    // idle and one in flight.
    scene.Pools().SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {}, {})->ReturnProjectileToPool();
    scene.Pools().ClearEnemyPoolManually(EnemyProjectileType::Vasiliy);
    scene.Pools().ClearEnemyPoolManually(EnemyProjectileType::Jellybean); // no pool: nothing
    EXPECT_EQ(scene.Pools().IdleCount(EnemyProjectileType::Vasiliy), 0u);
    out->ReturnProjectileToPool();
    // The clear leaves the pool usable: the projectile that was out is accepted as its only idle
    // one.
    EXPECT_EQ(scene.Pools().IdleCount(EnemyProjectileType::Vasiliy), 1u);
}

TEST_F(EnemyProjectilePoolTest, TheRunsEndTakesEveryEnemyProjectileBackAndDestroysThem) {
    scene.craigShoot->RaiseEvent({}, {1.0f, 0.0f, 0.0f}, turned, true);
    scene.Pools().SpawnLandingProjectile(EnemyProjectileType::BoulderLandingZone, {});
    GameManager::GameFinishedEvent().Invoke();
    EXPECT_EQ(scene.Pools().SpawnedEnemyProjectileCount(), 0u);
    scene.World().Step(kFrame);
    // Passing true includes inactive objects, so this proves the projectiles were destroyed and
    // not merely hidden.
    EXPECT_TRUE(scene.World().FindObjectsOfType<RecordingProjectile>(true).empty());
    EXPECT_TRUE(scene.Pools().HasPool(EnemyProjectileType::CraigElite));
}

TEST_F(EnemyProjectilePoolTest, AKindWithoutATemplateHasNoPoolAndItsShotIsLogged) {
    EXPECT_FALSE(scene.Pools().HasPool(EnemyProjectileType::Jellybean));
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    scene.jellybeanShoot->RaiseEvent({}, {1.0f, 0.0f, 0.0f}, turned);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Jellybean"));
}

} // namespace
