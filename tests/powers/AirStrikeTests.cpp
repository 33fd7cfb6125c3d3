// The air strike: where its rockets fall, its reload, the blast of each rocket and what its kills
// count as, and a strike whose hero goes while its rockets are out.

#include "powers/PowersRunWorld.h"

#include "enemies/events/EnemyDiedEvent.h"
#include "engine/platform/Random.h"
#include "powers/airstrike/AirStrikeAugmentControl.h"
#include "powers/airstrike/AirStrikeAugmentTemplate.h"
#include "powers/airstrike/AirStrikeMissile.h"
#include "powers/airstrike/AirStrikeMissilesControl.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Tests the strike in two layers: the static choice of target points, which needs no world, and
// whole strikes run in a hero's world. In the second layer Strike builds and initializes an
// augment, the test applies a level and activates it, lets the 1 s reload pass and then launches
// it through Use. Time moves only by Advance, and the spawn delays are fixed, so health, deaths
// and rockets out can be checked at known moments. This centre lies off the origin on both axes,
// so that offsets measured from the origin by mistake would show.
constexpr engine::Vector2 kCentre{2.0f, -1.0f};

TEST(AirStrikeTargets, PriorityEnemiesFirstThenRepeatsAndRandomPointsWithoutEnemies) {
    // The choice draws on a random generator, so each rule is checked for twenty seeds and not for
    // one lucky draw.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        // 12 away, far outside the priority radius of 5: a distant enemy is still a target when
        // there is no nearer one, and takes all three rockets.
        const engine::Vector2 lone = kCentre + engine::Vector2{12.0f, 0.0f};
        const std::vector<engine::Vector2> onTheLone =
            AirStrikeAugmentControl::TargetPoints({lone}, kCentre, 3, 5.0f, random);
        EXPECT_EQ(onTheLone, (std::vector<engine::Vector2>{lone, lone, lone})) << "seed " << seed;

        const std::vector<engine::Vector2> anywhere =
            AirStrikeAugmentControl::TargetPoints({}, kCentre, 3, 5.0f, random);
        ASSERT_EQ(anywhere.size(), 3u);
        for (const engine::Vector2 point : anywhere) {
            // The limit holds for each axis, so the points fill a square of half-side 5 and a
            // corner point may lie about 7 from the centre.
            EXPECT_LE(std::abs(point.x - kCentre.x), 5.0f) << "seed " << seed;
            EXPECT_LE(std::abs(point.y - kCentre.y), 5.0f) << "seed " << seed;
        }

        // The two near enemies are 3 and 4.5 from the centre, inside the radius of 5. The others
        // are 9, 15 and about 9.9 away and are mixed in between, so taking the first two of the
        // list would fail.
        const engine::Vector2 nearA = kCentre + engine::Vector2{3.0f, 0.0f};
        const engine::Vector2 nearB = kCentre + engine::Vector2{0.0f, -4.5f};
        std::vector<engine::Vector2> five = {kCentre + engine::Vector2{9.0f, 0.0f}, nearA,
                                             kCentre + engine::Vector2{0.0f, 15.0f}, nearB,
                                             kCentre + engine::Vector2{-7.0f, 7.0f}};
        std::vector<engine::Vector2> two =
            AirStrikeAugmentControl::TargetPoints(five, kCentre, 2, 5.0f, random);
        // The order among the priority targets is left open, so both are sorted by height first:
        // nearB at y = -5.5, then nearA at y = -1.
        std::sort(two.begin(), two.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.y < b.y; });
        EXPECT_EQ(two, (std::vector<engine::Vector2>{nearB, nearA})) << "seed " << seed;

        EXPECT_TRUE(AirStrikeAugmentControl::TargetPoints(five, kCentre, 0, 5.0f, random).empty());
    }
}

class AirStrikeRun : public powers_test::PowersRunWorld {
protected:
    AirStrikeRun() {
        PubSubService::RegisterListener<EnemyDiedEvent>(
            token, [this](const EnemyDiedEvent& e) { deaths.push_back(e.EnemyDeathReasonType()); });
        // The hero connects its weapon of damage 33; the strike is our own, so no use loop fires it.
        CreateHero().WeaponsContainer().Item(0)->ChangeWeaponData(33, false, 0);
    }

    // A strike at the origin, reloading in 1 s, whose rockets fall 0.3 s after their marks show.
    AirStrikeAugmentControl& Strike(int rockets) {
        AirStrikeConfigSo::Settings settings;
        settings.reloadTime = 1.0f;
        settings.rocketActivationDelay = 0.3f;
        settings.priorityActivationRadius = 5.0f;
        // Equal bounds take the chance out of the delay between rockets, which the timed checks
        // below depend on.
        settings.minSpawnMissileDelay = 0.04f;
        settings.maxSpawnMissileDelay = 0.04f;
        // One unit means level 1 is the only level: its rocket count, and 0.2 of the hero's weapon
        // damage per rocket.
        auto config = std::make_shared<const AirStrikeConfigSo>(
            settings, std::vector<AirStrikeConfigUnit>{{rockets, 0.2f}});
        engine::GameObject& object =
            World().Instantiate(AirStrikeAugmentTemplate(config), {}, engine::Quaternion::Identity());
        AirStrikeAugmentControl& control = *object.GetComponent<AirStrikeAugmentControl>();
        missiles = object.GetComponent<AirStrikeMissilesControl>();
        // Leaves the strike without a level and not activated; each test does both itself, which
        // is how the reload test can run with no rockets.
        control.InitializeAugment();
        return control;
    }
    // Tells whether the strike went off. It starts from false, so a callback that is never made
    // counts as a refusal. The callback writes to a local, so it has to be made before UseAugment
    // returns.
    bool Use(AirStrikeAugmentControl& control) {
        bool launched = false;
        control.UseAugment([&launched](bool done) { launched = done; });
        return launched;
    }
    static int Health(const EnemyDamageable& enemy) { return enemy.HP().Value(); }

    AirStrikeMissilesControl* missiles = nullptr;
    std::vector<EnemyDeathReasonType> deaths;
};

TEST_F(AirStrikeRun, ReadyAReloadAfterActivationAndAfterEachUseAndNeverWhileDeactivated) {
    // No level applied: no rockets, yet an empty strike still counts as a use.
    AirStrikeAugmentControl& control = Strike(2);
    EXPECT_FALSE(Use(control)) << "not before it is activated";
    control.ActivateAugment();
    // The reload is 1 s, so 0.9 is just short of it and 0.9 + 0.2 = 1.1 just past it. The same
    // pair of steps is used again after the use.
    Advance(0.9);
    EXPECT_FALSE(control.IsAugmentReady());
    Advance(0.2);
    ASSERT_TRUE(control.IsAugmentReady());

    control.DeactivateAugment();
    // Being deactivated hides the readiness without clearing it, so the activation that follows
    // needs no new reload.
    EXPECT_FALSE(control.IsAugmentReady());
    EXPECT_FALSE(Use(control));
    control.ActivateAugment();
    EXPECT_TRUE(control.IsAugmentReady()) << "a readiness reached before the deactivation holds";

    EXPECT_TRUE(Use(control));
    EXPECT_FALSE(control.IsAugmentReady());
    EXPECT_FALSE(Use(control));
    Advance(0.9);
    EXPECT_FALSE(control.IsAugmentReady());
    Advance(0.2);
    EXPECT_TRUE(control.IsAugmentReady());
}

TEST_F(AirStrikeRun, EachRocketBlastsRoundItsPointForFlooredDamageAndItsKillsAreAirStrikeDeaths) {
    AirStrikeAugmentControl& control = Strike(3);
    control.UpdateAugment(1, false);
    EXPECT_EQ(control.RocketDamage(), 6) << "33 x 0.2 floored";
    EXPECT_EQ(control.RocketsAmount(), 3);
    // Out of the hero weapon's reach, each the target of one of the three rockets.
    EnemyDamageable& pair = SpawnEnemy({8.0f, 0.0f}, 0);
    EnemyDamageable& neighbour = SpawnEnemy({8.6f, 0.0f}, 0);
    EnemyDamageable& lone = SpawnEnemy({-12.0f, 3.0f}, 0);
    Advance(0.02);
    const int full = Health(pair);
    // Less than one rocket's damage of 6, so a single hit kills it and gives exactly one death to
    // look at. The other two take 2 x 6 = 12 and live.
    lone.HP().SetValue(5);
    control.ActivateAugment();
    Advance(1.1);
    ASSERT_TRUE(Use(control));

    // Long enough for all three rockets to be placed 0.04 s apart, but too early for the first
    // blast. The next 0.4 s covers all the blasts.
    Advance(0.36);
    EXPECT_EQ(Health(pair), full) << "the rockets are still on their way";
    EXPECT_EQ(missiles->MissilesOut(), 3u);
    Advance(0.4);
    EXPECT_EQ(Health(pair), full - 12) << "its own rocket and its neighbour's";
    EXPECT_EQ(Health(neighbour), full - 12);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], EnemyDeathReasonType::AirStrike);
    Advance(0.4);
    EXPECT_EQ(missiles->MissilesOut(), 0u) << "every rocket went back to its pool";
}

TEST_F(AirStrikeRun, RocketsStillOutGoWithTheStrikeAndStrikeNobody) {
    AirStrikeAugmentControl& control = Strike(2);
    control.UpdateAugment(1, false);
    EnemyDamageable& target = SpawnEnemy({9.0f, 0.0f}, 0);
    Advance(0.02);
    const int full = Health(target);
    control.ActivateAugment();
    Advance(1.1);
    ASSERT_TRUE(Use(control));
    // Falls between the first rocket and the second, so the strike is destroyed with one rocket
    // out and another still due.
    Advance(0.06);
    ASSERT_EQ(missiles->MissilesOut(), 1u) << "one placed, one to come";
    World().Destroy(control.GetGameObject());
    // Longer than the 0.76 s in which the test above sees its blasts land, so an orphaned or late
    // rocket would have shown itself.
    Advance(1.0);
    EXPECT_TRUE(World().FindObjectsOfType<AirStrikeMissile>(true).empty());
    EXPECT_EQ(Health(target), full);
}

} // namespace
