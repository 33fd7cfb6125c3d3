// Ricochet and Penetrate on real pooled bullets: the bounce damage and its roundings, the choice of
// the next target, the counts of bounces and pierces, and what a released bullet leaves behind.

#include "weapons/WeaponTestScene.h"

#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "powers/penetrate/PenetrateAugmentBulletsControl.h"
#include "powers/ricochet/RicochetAugmentBulletsControl.h"
#include "powers/ricochet/RicochetAugmentConfigSo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Drives two bullet powers by hand: a pooled bullet goes to AddSpawnedProjectile, and each hit is
// a call to HandleProjectileDamage, not a collision. What the power decided is then read from the
// bullet (damage, direction, fake mark, released or not) and from the bounces or pierces the
// control still counts for it. Enemies must be placed and settled before a hit, because a bounce
// looks for its next target among them.
class BulletPowers : public ::testing::Test {
protected:
    // A bare enemy hit box on the enemy layer.
    EnemyDamageable& Enemy(engine::Vector2 at) {
        engine::GameObject& object = scene.World().CreateGameObject("Enemy");
        object.SetLayer(GamePhysicsLayers::Enemy);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::CircleCollider2D>(0.3f).SetIsTrigger(true);
        return object.AddComponent<EnemyDamageable>();
    }
    // Once every enemy is placed, so the area query sees them; the bullets are fired afterwards and
    // never stepped, so only the powers move them.
    void Settle() { scene.World().Step(weapon_test::kFrame); }

    // Bullets start at (-20, -20), far from the enemies near the origin, so the hits are those a
    // test hands in.
    ProjectileController& Fire(int damage, engine::Vector2 direction = {1.0f, 0.0f}) {
        WeaponTuning tuning;
        tuning.projectileSpeed = 1.0f;
        tuning.attackDamage = damage;
        const auto weapon = std::make_shared<WeaponSO>("Pistol", tuning, engine::Prefab{});
        ProjectileController* const bullet =
            scene.Fire(weapon, {direction.x, direction.y, 0.0f}, {-20.0f, -20.0f, 0.0f});
        EXPECT_NE(bullet, nullptr);
        return *bullet;
    }

    // The config holds a single level with the same numbers that ChangeRicochetParameters then
    // applies. The fixed 50 and 4 are the bounce's angle in degrees and its radius; the cases of
    // the next-target test are placed around them.
    RicochetAugmentBulletsControl& Ricochet(int targets, float modifier, float reduce = 0.1f) {
        RicochetAugmentBulletsControl& control =
            scene.World().CreateGameObject("Ricochet").AddComponent<RicochetAugmentBulletsControl>();
        control.InitializeControl(std::make_shared<const RicochetAugmentConfigSo>(
            reduce, 50.0f, 4.0f, std::vector<RicochetAugmentUnit>{{targets, modifier}}));
        control.ChangeRicochetParameters(targets, modifier);
        return control;
    }
    PenetrateAugmentBulletsControl& Penetrate(int targets) {
        PenetrateAugmentBulletsControl& control =
            scene.World().CreateGameObject("Penetrate").AddComponent<PenetrateAugmentBulletsControl>();
        control.Initialize(nullptr);
        control.ChangePenetrateParameters(false, targets, 0);
        return control;
    }

    weapon_test::PoolScene scene;
};

// Halves round to the even number: 2.5 gives 2, 3.5 gives 4 and 1.5 gives 2. A first damage of 5
// gives 0.5, which rounds to 0, and a bounce that would carry no damage releases the bullet
// instead.
TEST_F(BulletPowers, ABounceCarriesTheRoundedShareOfTheFirstDamageAndNothingEndsTheBullet) {
    struct Case {
        float modifier;
        int firstDamage;
        int bounceDamage; // 0: the bullet ends on its first enemy
    };
    const EnemyDamageable& struck = Enemy({0.0f, 0.0f});
    // In reach and straight ahead, so each case has a target and a bullet that ends does so
    // because of its damage.
    Enemy({2.0f, 0.0f});
    Settle();
    RicochetAugmentBulletsControl& ricochet = Ricochet(1, 0.1f);
    for (const Case c :
         {Case{0.1f, 25, 2}, Case{0.1f, 35, 4}, Case{0.1f, 5, 0}, Case{0.5f, 40, 20}, Case{0.1f, 15, 2}}) {
        SCOPED_TRACE(std::to_string(c.modifier) + " of " + std::to_string(c.firstDamage));
        ricochet.ChangeRicochetParameters(1, c.modifier);
        ProjectileController& bullet = Fire(c.firstDamage);
        ricochet.AddSpawnedProjectile(bullet);
        ASSERT_TRUE(bullet.IsControlledByAugment(AugmentType::Ricochet));
        ricochet.HandleProjectileDamage(bullet, struck);
        if (c.bounceDamage == 0) {
            EXPECT_TRUE(bullet.IsReleased());
            // An empty optional, which differs from a count of 0: a bullet that has used its last
            // bounce but still flies has an entry holding 0.
            EXPECT_FALSE(ricochet.RicochetsLeft(bullet));
            continue;
        }
        EXPECT_FALSE(bullet.IsReleased());
        EXPECT_EQ(bullet.Dmg(), c.bounceDamage);
        EXPECT_EQ(bullet.InitialDamage(), c.firstDamage);
        bullet.DestroyProjectile();
    }
}

// With a count of 3 the first bounce leaves 3, the next three leave 2, 1 and 0, and the fifth hit
// finds nothing left. The other enemy lies along +x from the struck one, so the flight keeps its
// direction and finds the same target each time.
TEST_F(BulletPowers, ABulletBouncesTheLevelsCountPlusOneTimesLosingDamageAfterTheSecond) {
    const EnemyDamageable& struck = Enemy({0.0f, 0.0f});
    Enemy({2.0f, 0.0f});
    Settle();
    RicochetAugmentBulletsControl& ricochet = Ricochet(3, 0.5f, 0.1f);
    ProjectileController& bullet = Fire(40);
    ricochet.AddSpawnedProjectile(bullet);
    // 20 for the first two bounces, then 0.9 and 0.8 of it; the fifth hit ends the bullet.
    const std::vector<int> damages = {20, 20, 18, 16};
    for (std::size_t hit = 0; hit < damages.size(); ++hit) {
        SCOPED_TRACE(hit);
        ricochet.HandleProjectileDamage(bullet, struck);
        ASSERT_FALSE(bullet.IsReleased());
        EXPECT_EQ(bullet.Dmg(), damages[hit]);
        EXPECT_EQ(bullet.FakeBullet(), hit > 0) << "bounces after the first strike as a fake bullet";
        EXPECT_EQ(ricochet.RicochetsLeft(bullet),
                  std::optional<int>(3 - static_cast<int>(hit == 0 ? 0 : hit)));
    }
    ricochet.HandleProjectileDamage(bullet, struck);
    EXPECT_TRUE(bullet.IsReleased());
    EXPECT_FALSE(ricochet.RicochetsLeft(bullet)) << "forgotten as it goes back to its pool";
}

// The struck enemy at the origin and the bullet flying along +x.
TEST_F(BulletPowers, TheNextTargetIsTheNearestToTheStruckEnemyWithinTheAngle) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> others;
        std::optional<engine::Vector2> target;
    };
    // With the flight along +x, {1, 1.5} lies about 56 degrees off, outside the 50, while {1, 0.8}
    // lies about 39 degrees off and is nearer than {3, 0}. In the last case 0.8726 is 50 degrees
    // in radians; 0.01 less keeps the enemy inside, and at about 3.08 away it is nearer than the
    // one at 3.5.
    const std::vector<Case> cases = {
        {"only the struck one", {}, std::nullopt},
        {"the others lie off the flight", {{-2.0f, 0.0f}, {0.0f, 2.0f}, {1.0f, 1.5f}}, std::nullopt},
        {"the nearer inside the angle",
         {{3.0f, 0.0f}, {1.0f, 0.8f}, {-1.0f, 0.0f}},
         engine::Vector2{1.0f, 0.8f}},
        {"out of the radius", {{4.5f, 0.0f}}, std::nullopt},
        {"just inside the angle",
         {{2.0f, 2.0f * std::tan(0.8726f - 0.01f)}, {3.5f, 0.0f}},
         engine::Vector2{2.0f, 2.0f * std::tan(0.8726f - 0.01f)}},
    };
    const EnemyDamageable& struck = Enemy({0.0f, 0.0f});
    RicochetAugmentBulletsControl& ricochet = Ricochet(1, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<EnemyDamageable*> placed;
        for (const engine::Vector2 at : c.others) {
            placed.push_back(&Enemy(at));
        }
        Settle();
        ProjectileController& bullet = Fire(40);
        ricochet.AddSpawnedProjectile(bullet);
        ricochet.HandleProjectileDamage(bullet, struck);
        if (c.target) {
            ASSERT_FALSE(bullet.IsReleased());
            // The struck enemy is at the origin, so the target's normalized position is the
            // direction from one to the other, wherever the bullet was fired from.
            const engine::Vector2 expected = c.target->Normalized();
            EXPECT_NEAR(bullet.ProjectileDirection().x, expected.x, 1e-4f);
            EXPECT_NEAR(bullet.ProjectileDirection().y, expected.y, 1e-4f);
            EXPECT_EQ(bullet.PreviousDirection(), engine::Vector2(1.0f, 0.0f));
            EXPECT_TRUE(bullet.CurrentFrameParamsChanged());
            bullet.DestroyProjectile();
        } else {
            EXPECT_TRUE(bullet.IsReleased()) << "a bounce with no target ends the bullet there";
        }
        // Enemies left over would be targets in the next case; the step after their removal brings
        // the area query up to date.
        for (EnemyDamageable* const enemy : placed) {
            scene.World().Destroy(enemy->GetGameObject());
        }
        Settle();
    }
}

// The area query can meet the struck enemy through either collider, so it has to be left out as an
// enemy, not as one collider. No other enemy is placed, so a release shows that neither was taken.
TEST_F(BulletPowers, AnEnemyWithTwoCollidersIsNeverItsOwnNextTarget) {
    EnemyDamageable& struck = Enemy({0.0f, 0.0f});
    struck.GetGameObject().AddComponent<engine::CircleCollider2D>(0.6f).SetIsTrigger(true);
    Settle();
    RicochetAugmentBulletsControl& ricochet = Ricochet(1, 0.5f);
    ProjectileController& bullet = Fire(40);
    ricochet.AddSpawnedProjectile(bullet);
    ricochet.HandleProjectileDamage(bullet, struck);
    EXPECT_TRUE(bullet.IsReleased());
}

// For a count of 3 the bullet strikes four times, its fake mark reading false, false, true, true;
// for 1 it strikes twice, both times unmarked. One enemy stands in for all those pierced, because
// the hits are handed in directly.
TEST_F(BulletPowers, APiercingBulletDamagesItsCountPlusOneEnemiesThoseAfterTheSecondAsFake) {
    const EnemyDamageable& enemy = Enemy({0.0f, 0.0f});
    Settle();
    for (const int targets : {1, 2, 3}) {
        SCOPED_TRACE(targets);
        PenetrateAugmentBulletsControl& penetrate = Penetrate(targets);
        ProjectileController& bullet = Fire(10);
        penetrate.AddSpawnedProjectile(bullet, AugmentType::None);
        ASSERT_TRUE(bullet.IsControlledByAugment(AugmentType::Penetrate));
        int struckBy = 0;
        std::vector<bool> fakeAtHit;
        // The limit of 10 ends the loop if the bullet is not released, so a wrong count fails the
        // check below instead of hanging.
        while (!bullet.IsReleased() && struckBy < 10) {
            // The enemy reads the bullet's mark before the powers hear of the hit.
            fakeAtHit.push_back(bullet.FakeBullet());
            ++struckBy;
            penetrate.HandleProjectileDamage(bullet, enemy);
        }
        EXPECT_EQ(struckBy, targets + 1);
        for (std::size_t hit = 0; hit < fakeAtHit.size(); ++hit) {
            EXPECT_EQ(fakeAtHit[hit], hit >= 2) << hit;
        }
        EXPECT_FALSE(penetrate.PenetratesLeft(bullet));
        scene.World().Destroy(penetrate.GetGameObject());
        Settle();
    }
}

// The second argument of AddSpawnedProjectile names the power that fired the bullet. With Ricochet
// there, Penetrate does not take control but still counts the hits, and that count has to go when
// the bullet returns to its pool by another path.
TEST_F(BulletPowers, ABulletPenetrateCountedButDidNotControlStartsItsNextFlightClean) {
    const EnemyDamageable& enemy = Enemy({0.0f, 0.0f});
    Settle();
    PenetrateAugmentBulletsControl& penetrate = Penetrate(1);
    ProjectileController& bullet = Fire(10);
    penetrate.AddSpawnedProjectile(bullet, AugmentType::Ricochet);
    EXPECT_FALSE(bullet.IsControlledByAugment(AugmentType::Penetrate)) << "fired by another power";
    penetrate.HandleProjectileDamage(bullet, enemy);
    EXPECT_EQ(penetrate.PenetratesLeft(bullet), std::optional<int>(1)) << "still counted on its hits";
    bullet.ReturnProjectileToPool(); // its own destroy-on-hit
    EXPECT_FALSE(penetrate.PenetratesLeft(bullet));

    ProjectileController& again = Fire(10);
    ASSERT_EQ(&again, &bullet) << "the pool hands the same bullet out again";
    EXPECT_FALSE(again.FakeBullet());
    EXPECT_FALSE(again.IsControlledByAugment(AugmentType::Ricochet));
    penetrate.AddSpawnedProjectile(again, AugmentType::None);
    // Had the old count of 1 stayed, this would be the bullet's second hit and, with a count of 1,
    // its last.
    penetrate.HandleProjectileDamage(again, enemy);
    EXPECT_FALSE(again.IsReleased());
    EXPECT_FALSE(again.FakeBullet()) << "its first hit starts a new count";
}

} // namespace
