// Ruination with the hero of a run: where a volley's lasers fall, the cooldown that makes it ready
// and its restart with each volley, the lasers that strike and end on their animation's events, an
// enemy in reach of two lasers, and a volley paused between two lasers.

#include "hero/HeroTestWorld.h"

#include "core/pooling/PoolingService.h"
#include "enemies/EnemyDamageable.h"
#include "engine/platform/Random.h"
#include "powers/ruination/RuinationFatalityConfigSo.h"
#include "powers/ruination/RuinationFatalityControl.h"
#include "powers/ruination/RuinationFatalityTemplate.h"
#include "powers/ruination/RuinationLasersController.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Checks Ruination at two levels: the choice of a volley's positions as a plain function with
// seeded draws, then whole volleys in a running world. There the control sits under the hero, its
// cooldown makes it ready, UseAugment starts a volley, and a RuinationLasersController on the same
// object drops the lasers one delay apart. Advance moves the time, and strikes are read as health
// lost by an enemy with far more of it than they take.
int CountOf(const std::vector<engine::Vector2>& positions, engine::Vector2 at) {
    return static_cast<int>(std::count_if(positions.begin(), positions.end(), [at](engine::Vector2 p) {
        return engine::Vector2::Distance(p, at) < 1e-5f;
    }));
}

// With a radius of 3, nearA at 1 and nearB at 2 are near, while the others are 6, 12 and 10 away.
// A volley of 4 is therefore the two near ones and then two different far ones. The enemies go in
// mixed, so input order alone cannot give this result.
TEST(RuinationTargets, NearEnemiesComeFirstFarOnesFillTheVolleyBeforeAnyIsRepeated) {
    const engine::Vector2 hero{10.0f, 10.0f};
    const engine::Vector2 nearA{11.0f, 10.0f};
    const engine::Vector2 nearB{10.0f, 8.0f};
    const std::vector<engine::Vector2> far = {{16.0f, 10.0f}, {10.0f, 22.0f}, {0.0f, 10.0f}};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        const std::vector<engine::Vector2> volley = RuinationFatalityControl::TargetPositions(
            {far[0], nearA, far[1], nearB, far[2]}, hero, 4, 3.0f, random);
        ASSERT_EQ(volley.size(), 4u);
        EXPECT_EQ(CountOf(volley, nearA), 1) << "seed " << seed;
        EXPECT_EQ(CountOf(volley, nearB), 1) << "seed " << seed;
        int farOnes = 0;
        for (const engine::Vector2 f : far) {
            EXPECT_LE(CountOf(volley, f), 1) << "no far enemy twice while another has none; seed " << seed;
            farOnes += CountOf(volley, f);
        }
        EXPECT_EQ(farOnes, 2);
        EXPECT_EQ(CountOf({volley[0], volley[1]}, nearA) + CountOf({volley[0], volley[1]}, nearB), 2)
            << "the near ones first";

        // Two enemies for five lasers: each gets one at least, and how the other three are split
        // is left to the draw.
        const std::vector<engine::Vector2> repeated =
            RuinationFatalityControl::TargetPositions({nearA, far[0]}, hero, 5, 3.0f, random);
        ASSERT_EQ(repeated.size(), 5u);
        EXPECT_GE(CountOf(repeated, nearA), 1);
        EXPECT_GE(CountOf(repeated, far[0]), 1);
        EXPECT_EQ(CountOf(repeated, nearA) + CountOf(repeated, far[0]), 5) << "three more go to the two";

        const std::vector<engine::Vector2> nobody =
            RuinationFatalityControl::TargetPositions({}, hero, 4, 3.0f, random);
        ASSERT_EQ(nobody.size(), 4u) << "a volley keeps its count with no enemy near";
        // The bound is per axis, so a corner point up to about 4.24 from the hero would pass too.
        for (const engine::Vector2 p : nobody) {
            EXPECT_LE(std::abs(p.x - hero.x), 3.0f);
            EXPECT_LE(std::abs(p.y - hero.y), 3.0f);
        }
    }
}

class Ruination : public hero_test::HeroTestWorld {
protected:
    Ruination() { PoolingService::InitializePoolingService(World(), {}); }

    // Equal least and greatest delays take the chance out of the gaps between lasers, so the tests
    // can rely on fixed times.
    RuinationFatalityControl& Fatality(HeroController& hero, int lasers, float delay) {
        RuinationFatalityConfigSo::Values values;
        values.lasersAmount = lasers;
        values.fromPlayerRadius = 4.0f;
        values.minDelay = delay;
        values.maxDelay = delay;
        engine::GameObject& object = World().Instantiate(
            RuinationFatalityTemplate(std::make_shared<const RuinationFatalityConfigSo>(values)),
            &hero.GetTransform());
        RuinationFatalityControl& control = *object.GetComponent<RuinationFatalityControl>();
        control.InitializeAugment();
        control.ActivateAugment();
        return control;
    }
    static const RuinationLasersController& Lasers(const RuinationFatalityControl& control) {
        return *control.GetComponent<RuinationLasersController>();
    }
    EnemyDamageable& Enemy(engine::Vector2 at) {
        EnemyDamageable& enemy = SpawnEnemy(at, 0, EnemyDamageType::Melee, 1000.0f);
        enemy.HP().SetMaxValue(100000);
        enemy.HP().SetValue(100000);
        return enemy;
    }
    static int Lost(const EnemyDamageable& enemy) { return 100000 - enemy.HP().Value(); }
    // The answer comes through a callback that writes to a local, so it is caught only if given
    // before UseAugment returns; no answer reads as not started.
    static bool Use(RuinationFatalityControl& control) {
        bool started = false;
        control.UseAugment([&started](bool answer) { started = answer; });
        return started;
    }
};

// A delay comes before each laser, so the two appear at about 0.1 and 0.2 s. At 0.12 one is out,
// at 0.52 the first has struck, at 0.67 both have, and by 1.17 both are gone.
TEST_F(Ruination, AVolleyComesEveryCooldownAndEachLaserStrikesOnceOnItsAnimationsEvent) {
    HeroController& hero = CreateHero();
    // The hero's own shots would take health from the enemy and spoil the count.
    hero.ShooterObj()->SetActive(false);
    ASSERT_GT(hero.MainHandWeapon()->GetWeaponRange(), 2.0f);
    RuinationFatalityControl& ruination = Fatality(hero, 2, 0.1f);
    EnemyDamageable& enemy = Enemy({1.0f, 0.0f});

    EXPECT_FALSE(Use(ruination)) << "not ready before its first cooldown";
    Advance(14.9);
    EXPECT_FALSE(ruination.IsAugmentReady());
    Advance(0.2);
    ASSERT_TRUE(ruination.IsAugmentReady());
    EXPECT_TRUE(Use(ruination));
    EXPECT_FALSE(ruination.IsAugmentReady()) << "its cooldown starts again";

    Advance(0.12);
    EXPECT_EQ(Lasers(ruination).LasersShown(), 1u);
    EXPECT_EQ(Lost(enemy), 0) << "a laser strikes at its animation's moment, not when it appears";
    Advance(0.4);
    EXPECT_EQ(Lost(enemy), 150);
    Advance(0.15);
    EXPECT_EQ(Lost(enemy), 300) << "both lasers of the volley fell on the one enemy, each striking it";
    Advance(0.5);
    EXPECT_EQ(Lost(enemy), 300) << "each strikes once";
    EXPECT_EQ(Lasers(ruination).LasersShown(), 0u) << "every laser went back at its end";
    EXPECT_FALSE(Lasers(ruination).VolleyRunning());

    // The steps since the volley began add up to 15.07 s, so the cooldown runs from its start and
    // not from the end of its last laser.
    Advance(13.9);
    EXPECT_TRUE(ruination.IsAugmentReady()) << "15 s after the volley began";
    ruination.DeactivateAugment();
    EXPECT_FALSE(ruination.IsAugmentReady());
    EXPECT_FALSE(Use(ruination));
}

TEST_F(Ruination, APausedVolleyHoldsItsRemainingLasersUntilTheGameGoesOn) {
    HeroController& hero = CreateHero();
    hero.ShooterObj()->SetActive(false);
    RuinationFatalityControl& ruination = Fatality(hero, 3, 0.2f);
    EnemyDamageable& enemy = Enemy({1.0f, 1.0f});
    Advance(15.1);
    ASSERT_TRUE(Use(ruination));
    Advance(0.3);
    EXPECT_EQ(Lasers(ruination).LasersShown(), 1u);

    World().Time().SetTimeScale(0.0f);
    // Two seconds are more than the whole volley needs, so lasers that ignored the time scale
    // would have fallen and struck here.
    Advance(2.0);
    EXPECT_EQ(Lasers(ruination).LasersShown(), 1u) << "no laser falls while paused";
    EXPECT_EQ(Lost(enemy), 0);
    World().Time().SetTimeScale(1.0f);
    Advance(1.5);
    EXPECT_EQ(Lost(enemy), 3 * 150);
    EXPECT_EQ(Lasers(ruination).LasersShown(), 0u);

    // A Ref reads as null once its component is destroyed, where a plain pointer would dangle.
    const engine::Ref<RuinationLasersController> lasers(ruination.GetComponent<RuinationLasersController>());
    Advance(15.0);
    ASSERT_TRUE(Use(ruination));
    Advance(0.3);
    // One laser is out and has not struck, and two are still to come; the second that follows is
    // long enough for a surviving one to strike.
    World().Destroy(ruination.GetGameObject());
    Advance(1.0);
    EXPECT_EQ(lasers.Get(), nullptr);
    EXPECT_EQ(Lost(enemy), 3 * 150) << "a destroyed fatality's lasers strike no more";
}

} // namespace
