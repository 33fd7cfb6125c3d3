/*
 * Fires bullets from a pooled scene and follows them through launch, contact, lifetime,
 * redirection and release. Fire takes a bullet from the pool its config names and sets its
 * direction and damage; the body's velocity is read only after a world step. Contacts, timeouts
 * and explicit calls all lead to a release, which hands the bullet back for the next shot. The
 * scene keeps lists of announced spawns, releases and hit effects, and the tests compare these
 * with the pool's own counts. Because bullets are reused, several tests check that nothing of one
 * flight leaks into the next.
 */
#include "weapons/WeaponTestScene.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using namespace vexium;
using weapon_test::kFrame;
using weapon_test::PoolScene;

namespace {

// Gives the velocity of the physics body, not the direction stored in the controller, so step the
// world after a shot or redirect before reading it.
engine::Vector2 VelocityOf(ProjectileController& bullet) {
    return bullet.GetComponent<engine::Rigidbody2D>()->Velocity();
}

TEST(ProjectileSpawnTest, AShotFliesFromTheMuzzleAtTheConfigSpeedAndIsAnnounced) {
    PoolScene scene;
    ProjectileController* const bullet = scene.Fire(PoolScene::Weapon("Pistol"), {0.0f, 1.0f}, {2.0f, 3.0f});
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->GetGameObject().ActiveSelf());
    EXPECT_EQ(bullet->GetTransform().Position(), engine::Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(bullet->Dmg(), 10);
    EXPECT_EQ(bullet->InitialDamage(), 10);
    EXPECT_FALSE(bullet->IsCloneBullet());
    EXPECT_EQ(scene.spawned, std::vector<AugmentType>{AugmentType::None});
    scene.World().Step(kFrame);
    // The direction is a unit vector, so the whole config speed of 12 units per second lies on y.
    EXPECT_NEAR(VelocityOf(*bullet).y, 12.0f, 1e-3f);
    EXPECT_NEAR(bullet->GetTransform().Position().y, 3.0f + 12.0f * 0.02f, 0.05f);
}

// The direction is not normalised on the way to the body: a length of 0.5 gives 6 units per second
// instead of 12. Other tests use this to slow bullets down.
TEST(ProjectileSpawnTest, TheLengthOfTheDirectionScalesTheSpeed) {
    PoolScene scene;
    ProjectileController* const full = scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f});
    ProjectileController* const half = scene.Fire(PoolScene::Weapon("Pistol"), {0.5f, 0.0f}, {0.0f, 2.0f});
    scene.World().Step(kFrame);
    EXPECT_NEAR(VelocityOf(*half).x, VelocityOf(*full).x / 2.0f, 1e-3f);
}

TEST(ProjectileSpawnTest, AReusedBulletStartsFromRestWhateverItsLastFlight) {
    PoolScene scene;
    ProjectileController* const first = scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f});
    scene.World().Step(kFrame);
    // Returning the bullet makes it the idle one the next shot picks up. Had its old velocity
    // survived, x would still read 12 after the second launch.
    first->ReturnProjectileToPool();
    ProjectileController* const again = scene.Fire(PoolScene::Weapon("Pistol"), {0.0f, -1.0f});
    ASSERT_EQ(again, first);
    scene.World().Step(kFrame);
    EXPECT_NEAR(VelocityOf(*again).x, 0.0f, 1e-4f);
    EXPECT_NEAR(VelocityOf(*again).y, -12.0f, 1e-3f);
}

TEST(ProjectileSpawnTest, ACloneShotIsACloneBulletAndAnnouncesNothing) {
    PoolScene scene;
    // The last argument, false, makes this a clone shot.
    ProjectileController* const bullet = scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f}, {}, false);
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->IsCloneBullet());
    // For a clone this way back to the pool is silent, whereas DestroyProjectile announces the
    // release of a clone too.
    bullet->ReturnProjectileToPool();
    EXPECT_TRUE(scene.spawned.empty());
    EXPECT_TRUE(scene.released.empty());
}

TEST(ProjectileSpawnTest, TheConfigNameSelectsThePoolAndAMissingPoolIsLoggedNotFired) {
    // Only two pools exist, which separates two cases. "Crossbow" matches no projectile type and
    // falls back to the Pistol pool, while "Shotgun" is a known type without a pool here, so the
    // shot yields null and an error.
    PoolScene scene({WeaponProjectileType::Pistol, WeaponProjectileType::Lopata});
    ProjectileController* const lopata = scene.Fire(PoolScene::Weapon("Lopata"), {1.0f, 0.0f});
    ASSERT_NE(lopata, nullptr);
    EXPECT_EQ(lopata->ProjectileType(), WeaponProjectileType::Lopata);
    ProjectileController* const unknown = scene.Fire(PoolScene::Weapon("Crossbow"), {1.0f, 0.0f});
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->ProjectileType(), WeaponProjectileType::Pistol);

    engine::LogCapture log(engine::LogCapture::Echo::Off);
    EXPECT_EQ(scene.Fire(PoolScene::Weapon("Shotgun"), {1.0f, 0.0f}), nullptr);
    EXPECT_EQ(scene.Fire(nullptr, {1.0f, 0.0f}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shotgun isn't inside the pools dict!"));
    EXPECT_EQ(log.Count("without a weapon config"), 1u);
    // Only the two shots that produced a bullet are counted; the two refused ones leave no trace
    // in the pools.
    EXPECT_EQ(scene.Pools().SpawnedBulletCount(), 2u);
}

// At a 30 percent chance, 200 shots give about 60 crits with a standard deviation near 6.5. The
// limits of 30 and 90 lie more than four deviations away, so a random failure is very unlikely.
TEST(ProjectileSpawnTest, ACritBulletCarriesTwiceTheDamage) {
    PoolScene scene;
    const auto weapon = PoolScene::Weapon("Pistol", 30.0f);
    int crits = 0;
    for (int i = 0; i < 200; ++i) {
        ProjectileController* const bullet = scene.Fire(weapon, {1.0f, 0.0f});
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->Dmg(), bullet->IsDamageCrit() ? 20 : 10);
        EXPECT_EQ(bullet->InitialDamage(), bullet->Dmg());
        EXPECT_FALSE(bullet->IsKnockBack()); // no KnockBack stat level: never
        crits += bullet->IsDamageCrit() ? 1 : 0;
        // Puts the bullet back before the next shot, so the crit roll must also overwrite the mark
        // left by the previous one.
        bullet->ReturnProjectileToPool();
    }
    EXPECT_GT(crits, 30);
    EXPECT_LT(crits, 90);
}

// Where a bullet flying right from the origin ends.
class ProjectileContactTest : public ::testing::Test {
protected:
    // A factor of 1 flies at 12 units per second, 0.5 at 6 and 0.1 at 1.2.
    ProjectileController& FireRight(float speedFactor = 1.0f) {
        ProjectileController* const bullet = scene.Fire(PoolScene::Weapon("Pistol"), {speedFactor, 0.0f});
        // An ASSERT would not compile here, as it returns without a value and this method returns
        // a reference.
        EXPECT_NE(bullet, nullptr);
        return *bullet;
    }
    void StepFor(double seconds) { scene.World().StepSeconds(seconds, kFrame); }

    PoolScene scene;
};

TEST_F(ProjectileContactTest, AnOrdinaryBulletDiesOnItsFirstEnemyWithAHitEffect) {
    scene.Place("Near", ColliderTags::Enemy, {1.5f, 0.0f});
    scene.Place("Far", ColliderTags::Enemy, {3.0f, 0.0f});
    ProjectileController& bullet = FireRight();
    // Enough for 3.6 units, past both enemies, so a single hit near the first one shows that the
    // bullet stopped there.
    StepFor(0.3);
    EXPECT_TRUE(bullet.IsReleased());
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    ASSERT_EQ(scene.hits.size(), 1u);
    EXPECT_NEAR(scene.hits[0].x, 1.0f, 0.25f);
    EXPECT_EQ(scene.released, std::vector<ProjectileController*>{&bullet});
    EXPECT_EQ(scene.Pools().IdleCount(WeaponProjectileType::Pistol), 1u);
}

// Release must leave the clone and fake marks alone, and the next launch must clear them. Clearing
// them on release would give a wrong answer to a contact handler that runs second.
TEST_F(ProjectileContactTest, TheMarksOfAFinishedFlightStayReadableUntilTheNextShot) {
    scene.Place("Enemy", ColliderTags::Enemy, {1.0f, 0.0f});
    ProjectileController& bullet = *scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f}, {}, false);
    bullet.ChangeFakeBullet(true);
    StepFor(0.2);
    ASSERT_TRUE(bullet.IsReleased());
    // The enemy side may read these after the bullet's own handler released it.
    EXPECT_TRUE(bullet.IsCloneBullet());
    EXPECT_TRUE(bullet.FakeBullet());
    ProjectileController* const next = scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f});
    ASSERT_EQ(next, &bullet);
    EXPECT_FALSE(next->IsCloneBullet());
    EXPECT_FALSE(next->FakeBullet());
}

struct SurvivorCase {
    const char* tag;
    bool released;
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProjectileTagTest : public ProjectileContactTest, public ::testing::WithParamInterface<SurvivorCase> {};

TEST_P(ProjectileTagTest, WhatABulletTouchesDecidesWhetherItFliesOn) {
    scene.Place("Thing", GetParam().tag, {1.0f, 0.0f}, 0.3f);
    ProjectileController& bullet = FireRight(0.5f); // 6 units per second: past the thing after 0.3 s
    StepFor(0.3);
    EXPECT_EQ(bullet.IsReleased(), GetParam().released) << GetParam().tag;
}

// Of these tags only HeroClone lets a bullet through. The ShootRange thing ends it for leaving
// rather than touching: it is entered at about 0.7 and left at about 1.3, within the 1.8 units
// flown.
INSTANTIATE_TEST_SUITE_P(Tags, ProjectileTagTest,
                         ::testing::Values(SurvivorCase{"Obstacle", true}, SurvivorCase{"LevelBorders", true},
                                           SurvivorCase{"Chest", true}, SurvivorCase{"Untagged", true},
                                           SurvivorCase{"HeroClone", false},
                                           SurvivorCase{"ShootRange", true}));

TEST_F(ProjectileContactTest, AnAugmentControlledBulletPassesEnemiesAndStopsAtObstacles) {
    scene.Place("Enemy", ColliderTags::Enemy, {1.0f, 0.0f}, 0.2f);
    scene.Place("Wall", ColliderTags::Obstacle, {2.5f, 0.0f}, 0.2f);
    ProjectileController& bullet = FireRight(0.5f);
    bullet.ChangeOuterDestroyOnHitState(true, AugmentType::Penetrate, 5.0f);
    EXPECT_TRUE(bullet.IsControlledByAugment(AugmentType::Penetrate));
    EXPECT_FALSE(bullet.IsControlledByAugment(AugmentType::Ricochet));
    // At 6 units per second this is 1.8 units: beyond the enemy at 1.0 and short of the wall at
    // 2.5. The second 0.3 s carries the bullet to the wall.
    StepFor(0.3);
    EXPECT_FALSE(bullet.IsReleased());
    // Passing through an enemy still shows a hit effect, although the bullet lives on.
    EXPECT_EQ(scene.hits.size(), 1u);
    StepFor(0.3);
    EXPECT_TRUE(bullet.IsReleased());
    EXPECT_EQ(scene.hits.size(), 2u); // the obstacle shows a hit too
}

TEST_F(ProjectileContactTest, LeavingTheShootRangeEndsOrdinaryBulletsOnly) {
    scene.Place("Range", ColliderTags::ShootRange, {0.0f, 0.0f}, 1.0f);
    ProjectileController& ordinary = FireRight();
    ProjectileController& clone = *scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f}, {0.0f, 0.2f}, false);
    ProjectileController& ricochet = *scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f}, {0.0f, -0.2f});
    ricochet.ChangeOuterDestroyOnHitState(true, AugmentType::Ricochet, 1.0f);
    // Covers 2.4 units, well past the range's edge at 1.0, so all three bullets have left it.
    StepFor(0.2);
    EXPECT_TRUE(ordinary.IsReleased());
    EXPECT_FALSE(clone.IsReleased());
    EXPECT_FALSE(ricochet.IsReleased());
}

// A power's lifetime replaces the ordinary one only once a redirect happens. The bounced bullet is
// redirected at 0.5 s with 3 s to live, so it is still flying at 1.05 s and gone by 3.55 s. The
// penetrating one is never redirected and ends on the ordinary lifetime, like the plain bullet.
TEST_F(ProjectileContactTest, ALifetimeEndsABulletAndAPowerLifetimeCountsFromTheNextRedirect) {
    ProjectileController& plain = FireRight(0.1f);
    ProjectileController& penetrating = *scene.Fire(PoolScene::Weapon("Pistol"), {0.1f, 0.0f}, {0.0f, 1.0f});
    penetrating.ChangeOuterDestroyOnHitState(true, AugmentType::Penetrate, 5.0f);
    ProjectileController& bounced = *scene.Fire(PoolScene::Weapon("Pistol"), {0.1f, 0.0f}, {0.0f, 2.0f});
    bounced.ChangeOuterDestroyOnHitState(true, AugmentType::Ricochet, 3.0f);
    StepFor(0.5);
    bounced.ChangeProjectileControlStats({0.0f, 0.1f}, 7);
    StepFor(0.55);
    EXPECT_TRUE(plain.IsReleased());
    EXPECT_TRUE(penetrating.IsReleased()); // its 5 s never started
    EXPECT_FALSE(bounced.IsReleased());
    StepFor(2.5);
    EXPECT_TRUE(bounced.IsReleased());
}

TEST_F(ProjectileContactTest, ARedirectKeepsTheSpeedAndMarksTheRestOfTheFrame) {
    ProjectileController& bullet = FireRight();
    bullet.ChangeOuterDestroyOnHitState(true, AugmentType::Ricochet, 1.0f);
    scene.World().Step(kFrame);
    // Replaces the direction and the carried damage but not the initial damage. The previous
    // direction stays available, and the changed mark holds until the next step.
    bullet.ChangeProjectileControlStats({0.0f, 1.0f}, 4);
    EXPECT_TRUE(bullet.CurrentFrameParamsChanged());
    EXPECT_EQ(bullet.PreviousDirection(), engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(bullet.ProjectileDirection(), engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(bullet.Dmg(), 4);
    EXPECT_EQ(bullet.InitialDamage(), 10);
    scene.World().Step(kFrame);
    EXPECT_FALSE(bullet.CurrentFrameParamsChanged());
    EXPECT_NEAR(VelocityOf(bullet).x, 0.0f, 1e-4f);
    EXPECT_NEAR(VelocityOf(bullet).y, 12.0f, 1e-3f);
}

// A second release would put the same bullet into the pool twice, and two later shots could then
// share it. The idle count of 1 guards against that.
TEST_F(ProjectileContactTest, ABulletIsReleasedAndAnnouncedOnceHoweverOftenItIsEnded) {
    ProjectileController& bullet = FireRight();
    bullet.DestroyProjectile();
    bullet.DestroyProjectile();
    bullet.ReturnProjectileToPool();
    StepFor(1.5); // nor does its lifetime end it again
    EXPECT_EQ(scene.released.size(), 1u);
    EXPECT_EQ(scene.Pools().IdleCount(WeaponProjectileType::Pistol), 1u);
}

TEST_F(ProjectileContactTest, EndingACloneBulletByAPowerAnnouncesItsRelease) {
    ProjectileController& clone = *scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f}, {}, false);
    clone.DestroyProjectile();
    EXPECT_EQ(scene.released, std::vector<ProjectileController*>{&clone});
}

TEST_F(ProjectileContactTest, TheRunsEndTakesBackAndDestroysEveryBulletAndTheNextShotsAreNew) {
    ProjectileController& flying = FireRight();
    scene.Fire(PoolScene::Weapon("Pistol"), {0.0f, 1.0f})->ReturnProjectileToPool();
    // Taken while the bullet still exists, because the plain reference must not be used once the
    // object is destroyed.
    const engine::Ref<ProjectileController> flyingRef(flying);
    GameManager::GameFinishedEvent().Invoke();
    EXPECT_EQ(scene.Pools().SpawnedBulletCount(), 0u);
    EXPECT_EQ(scene.Pools().IdleCount(WeaponProjectileType::Pistol), 0u);
    // The pools are empty as soon as the event returns, but the check that the objects are gone
    // comes after a step.
    scene.World().Step(kFrame);
    EXPECT_FALSE(flyingRef);
    EXPECT_TRUE(scene.World().FindObjectsOfType<ProjectileController>(true).empty());
    ProjectileController* const next = scene.Fire(PoolScene::Weapon("Pistol"), {1.0f, 0.0f});
    ASSERT_NE(next, nullptr);
    // Compares handles rather than addresses, since a new bullet may be given the memory of a
    // destroyed one.
    EXPECT_NE(engine::Ref<ProjectileController>(next), flyingRef);
}

} // namespace
