// ClipRelease and DeathBullets: the ring's directions, the corpse's spread, what their data files
// refuse, and the bullets they fire from a run's hero when a reload or a death sets them off.

#include "powers/PowersRunWorld.h"

#include "core/events/PubSubService.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"
#include "powers/cliprelease/ClipReleaseAugmentControl.h"
#include "powers/deathbullets/DeathBulletsAugmentControl.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/CharacterReloadEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Tests the two powers from the inside out: the ring and the spread as plain functions, then the
// limits their data files must keep, then the shots in a run. In the run a test gives the power
// its own config, applies it with UpdateAugment and publishes an event. The power fires within
// that call, and the shots are read from the shared list fired, which is cleared beforehand.
TEST(ClipReleaseRing, DirectionsAreEvenlySpacedCounterClockwiseFromPlusX) {
    struct Case {
        int count;
        float stepDegrees;
    };
    // The step is 360 / count and bullet i flies at i steps, so with 15 bullets the second is at
    // 24 degrees. A single bullet flies along +x.
    for (const Case c : {Case{15, 24.0f}, Case{4, 90.0f}, Case{1, 360.0f}}) {
        const std::vector<engine::Vector2> directions = ClipReleaseAugmentControl::RingDirections(c.count);
        ASSERT_EQ(directions.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const float radians = c.stepDegrees * static_cast<float>(i) * 3.14159265f / 180.0f;
            EXPECT_NEAR(directions[i].x, std::cos(radians), 1e-5f) << c.count << " bullets, bullet " << i;
            EXPECT_NEAR(directions[i].y, std::sin(radians), 1e-5f) << c.count << " bullets, bullet " << i;
        }
    }
    // Four bullets: +x, +y, -x, -y.
    const std::vector<engine::Vector2> four = ClipReleaseAugmentControl::RingDirections(4);
    EXPECT_NEAR(four[1].y, 1.0f, 1e-6f);
    EXPECT_NEAR(four[2].x, -1.0f, 1e-6f);
    EXPECT_NEAR(four[3].y, -1.0f, 1e-6f);
}

// Gaps lie between the smallest angle and 360 / n. Three bullets with 12 have room from 12 to 120
// degrees; five with 72 have none, since 360 / 5 is 72 too, and must come out even; two with 0 may
// fly the same way.
TEST(DeathBulletsSpread, ConsecutiveBulletsStayBetweenTheSmallestAndTheWidestGap) {
    struct Case {
        int count;
        float minAngle;
    };
    for (const Case c : {Case{3, 12.0f}, Case{5, 72.0f}, Case{2, 0.0f}}) {
        const float widest = 360.0f / static_cast<float>(c.count);
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            engine::Random random(seed);
            const std::vector<float> angles =
                DeathBulletsAugmentControl::SpreadAngles(random, c.count, c.minAngle);
            ASSERT_EQ(angles.size(), static_cast<std::size_t>(c.count));
            EXPECT_GE(angles.front(), 0.0f);
            EXPECT_LE(angles.front(), 359.9f);
            for (std::size_t i = 1; i < angles.size(); ++i) {
                // Angles grow without wrapping at 360, so the plain difference is the gap: a first
                // angle of 350 may be followed by 400.
                const float gap = angles[i] - angles[i - 1];
                EXPECT_GE(gap, c.minAngle - 1e-3f) << "seed " << seed;
                EXPECT_LE(gap, widest + 1e-3f) << "seed " << seed;
            }
            // For three bullets the span is at most 240 degrees, which leaves the last at least
            // 120 short of coming round to the first.
            EXPECT_LE(angles.back() - angles.front(), widest * static_cast<float>(c.count - 1) + 1e-3f);
        }
    }
}

// Each refused file is a copy of an accepted one with a single field changed, so the error comes
// from that field. A count of 0 is refused for both powers, as 360 / n has no value for it.
TEST(ShotPowersData, FilesThatWouldBreakTheDrawOrTheRingAreRefused) {
    const nlohmann::json ring = {
        {"offsetRadius", 0.3}, {"bulletsAmount", 15}, {"clipReleaseConfigUnits", nlohmann::json::array()}};
    EXPECT_EQ(ClipReleaseConfigSo::FromJson(ring).BulletsAmount(), 15);
    nlohmann::json emptyRing = ring;
    emptyRing["bulletsAmount"] = 0;
    EXPECT_THROW(ClipReleaseConfigSo::FromJson(emptyRing), engine::JsonFieldError);

    const nlohmann::json spread = {
        {"bulletsAmount", 3},
        {"minAngleDistance", 120},
        {"bulletSpawnOffset", 0.1},
        {"deathBulletsConfigUnits", {{{"procChance", 0.1}, {"damageModifier", 0.6}}}}};
    EXPECT_EQ(DeathBulletsConfigSo::FromJson(spread).Count(), 1u) << "a gap of exactly 360 / n is allowed";
    nlohmann::json inverted = spread;
    inverted["minAngleDistance"] = 121;
    EXPECT_THROW(DeathBulletsConfigSo::FromJson(inverted), engine::JsonFieldError)
        << "a smallest gap above the widest would turn the draw round";
    nlohmann::json noBullets = spread;
    noBullets["bulletsAmount"] = 0;
    EXPECT_THROW(DeathBulletsConfigSo::FromJson(noBullets), engine::JsonFieldError);
}

using ShotPowersRun = powers_test::PowersRunWorld;

TEST_F(ShotPowersRun, AnEmptyClipReloadFiresTheRingFromTheHeroAndAReloadWithShotsLeftDoesNot) {
    HeroController& hero = HeroWith(AugmentType::ClipRelease);
    ClipReleaseAugmentControl& clipRelease =
        Spawned<ClipReleaseAugmentControl>(hero, AugmentType::ClipRelease);
    clipRelease.SetClipReleaseConfig(std::make_shared<const ClipReleaseConfigSo>(
        0.5f, 4, std::vector<ClipReleaseConfigUnit>{{1.0f, 0.35f}}));
    clipRelease.UpdateAugment(1, false);
    const int weaponDamage = hero.WeaponsContainer().Item(0)->Damage();
    // The ring's damage is cut down to a whole number: a weapon damage of 33 would give 11 from
    // 11.55.
    EXPECT_EQ(clipRelease.BulletDamage(),
              static_cast<int>(std::floor(0.35f * static_cast<float>(weaponDamage))));

    fired.clear();
    PubSubService::Publish(CharacterReloadEvent(0));
    EXPECT_TRUE(fired.empty()) << "a reload with shots left sets off nothing";

    const engine::Vector2 centre = hero.GetTransform().Position().XY();
    PubSubService::Publish(CharacterFromEmptyReloadEvent(1));
    ASSERT_EQ(fired.size(), 4u) << "any weapon's empty-clip reload, fired from the first weapon";
    // The config's 0.5 is the ring's radius: each bullet starts that far from the hero along its
    // own direction, in ring order.
    const engine::Vector2 expected[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.0f}, {0.0f, -0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(fired[i].at.x, centre.x + expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(fired[i].at.y, centre.y + expected[i].y, 1e-4f) << i;
        EXPECT_FALSE(fired[i].fake) << "ring bullets are ordinary hero bullets";
    }
}

TEST_F(ShotPowersRun, OnlyAnOrdinaryDeathThrowsFakeBulletsFromTheCorpse) {
    HeroController& hero = HeroWith(AugmentType::DeathBullets);
    DeathBulletsAugmentControl& deathBullets =
        Spawned<DeathBulletsAugmentControl>(hero, AugmentType::DeathBullets);
    // A chance of 1 makes the power answer each time, so a case with no bullets is a refusal and
    // not bad luck.
    deathBullets.SetDeathBulletsConfig(std::make_shared<const DeathBulletsConfigSo>(
        3, 12.0f, 0.25f, std::vector<DeathBulletsConfigUnit>{{1.0f, 0.6f}}));
    deathBullets.UpdateAugment(1, false);
    // Unlike the ring's damage, this one keeps its fraction.
    EXPECT_FLOAT_EQ(deathBullets.DamageAmount(),
                    0.6f * static_cast<float>(hero.WeaponsContainer().Item(0)->Damage()));

    EnemyDamageable& enemy = SpawnEnemy({3.0f, 2.0f}, 0, EnemyDamageType::Melee, 1000.0f);
    struct Case {
        EnemyDeathReasonType reason;
        std::size_t bullets;
    };
    // No enemy is killed: the event is published by hand for the same standing enemy, so the
    // reason is all that changes between cases.
    for (const Case c :
         {Case{EnemyDeathReasonType::Simple, 3}, Case{EnemyDeathReasonType::ClonedBullet, 0},
          Case{EnemyDeathReasonType::Explosion, 0}, Case{EnemyDeathReasonType::AirStrike, 0},
          Case{EnemyDeathReasonType::ToxicVenom, 0}, Case{EnemyDeathReasonType::FireDamage, 0}}) {
        fired.clear();
        PubSubService::Publish(EnemyDiedEvent(enemy, c.reason));
        ASSERT_EQ(fired.size(), c.bullets) << static_cast<int>(c.reason);
        for (const Shot& shot : fired) {
            EXPECT_TRUE(shot.fake);
            // The directions are random, so the check is on the distance from the corpse, which is
            // the config's 0.25.
            EXPECT_NEAR(std::hypot(shot.at.x - 3.0f, shot.at.y - 2.0f), 0.25f, 1e-4f);
        }
    }
}

} // namespace
