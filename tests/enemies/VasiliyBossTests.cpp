/*
 * Plays fights against Vasiliy in simulated time and checks when boulders are thrown, where they
 * are aimed, when they hurt and what a death clears away. The fixture hands one tuning to both the
 * projectile pool and the boss's template, then steps the world and watches the controller's
 * thrown count and the objects currently out. Tuning has to be set before StartFight, and the boss
 * is spawned after it. First-phase throws scatter around the hero; once a throw finds the health
 * at half or less, later attacks become rows of paired bombs. Several tests stretch the flight to
 * 100 s so that landing zones pile up and can be counted.
 */
#include "enemies/BossProjectileFightWorld.h"

#include "enemies/bosses/BoulderLanding.h"
#include "enemies/bosses/BoulderLandingZone.h"
#include "enemies/bosses/VasiliyController.h"
#include "enemies/bosses/VasiliyProjectileController.h"
#include "enemies/bosses/VasiliyTemplateParts.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace vexium;
using enemy_test::BossProjectileFightWorld;

namespace {

// Tuning whose numbers the tests follow: 1 s flights on a flat arc, first-phase throws every 0.5 s
// of up to three boulders within 1 unit of the hero, carpet bombs every second.
VasiliyGeneralSO Boulders() {
    VasiliyGeneralSO stats;
    stats.projectileDamage = 9;
    stats.projectileFlyingTime = 1.0f;
    stats.projectileJumpPower = 0.0f;
    stats.maxNrProjectiles = 3;
    stats.delayBetweenCarpetBombingProjectiles = 0.1f;
    stats.projectileRadiusSpread = 1.0f;
    stats.attackCooldownPhaseOne = 0.5f;
    stats.attackCooldownPhaseTwo = 1.0f;
    return stats;
}

class VasiliyFight : public BossProjectileFightWorld {
protected:
    VasiliyFight() { UseBoulders(Boulders()); }

    // The boulders get this tuning, in the pool too (so before the fight starts).
    void UseBoulders(VasiliyGeneralSO stats) {
        // The same object goes to the pool and into the member that SpawnVasiliy puts in the
        // boss's template, so flight and throw timing cannot come from different tunings.
        boulders = std::make_shared<const VasiliyGeneralSO>(stats);
        projectileAssets.boulders[EnemyProjectileType::Vasiliy] = boulders;
    }

    EnemyController& SpawnVasiliy(engine::Vector2 at = {}, std::optional<int> maxHp = std::nullopt) {
        boss = &Spawn(Template(EnemyType::BossVasiliy,
                               [this, maxHp](EnemyTemplate& t) {
                                   // The template's parts are shared and const, so each is copied,
                                   // changed and wrapped anew instead of being edited in place.
                                   // Without maxHp the template's own health stays.
                                   VasiliyBossTemplate vasiliy = *t.vasiliy;
                                   vasiliy.stats = boulders;
                                   t.vasiliy = std::make_shared<const VasiliyBossTemplate>(vasiliy);
                                   if (maxHp) {
                                       EnemyStatsSO stats = *t.stats;
                                       stats.maxHP = *maxHp;
                                       t.stats = std::make_shared<const EnemyStatsSO>(stats);
                                   }
                               }),
                      {at.x, at.y, 0.0f});
        return *boss;
    }

    VasiliyController& Controller() { return *boss->GetComponent<VasiliyController>(); }
    EnemyDamageable& Damage() { return *boss->AttachedEnemyDamageable(); }
    const engine::Animator& Art() {
        return *boss->GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Animator>();
    }
    engine::Vector3 Catapult() { return boss->GetTransform().Find("Catapult")->Position(); }

    // Steps until the boss has thrown more boulders; how many more, or 0 after `seconds`.
    int NextThrow(double seconds = 2.0) {
        // The count is taken before stepping and compared after every 0.02 s step, so boulders
        // thrown in the same frame come back as one number. A caller picks a window shorter than
        // the next expected throw to prove that none comes.
        const std::size_t before = Controller().ThrownCount();
        for (int step = 0; step < static_cast<int>(seconds / 0.02); ++step) {
            Step();
            if (Controller().ThrownCount() != before) {
                return static_cast<int>(Controller().ThrownCount() - before);
            }
        }
        return 0;
    }

    std::vector<engine::Vector2> ZonePositions() {
        std::vector<engine::Vector2> at;
        // Positions keep the order in which Out lists the zones. The carpet bomb tests index into
        // this list and rely on older zones coming first.
        for (const BoulderLandingZone* const zone : Out<BoulderLandingZone>()) {
            at.push_back(zone->GetTransform().Position().XY());
        }
        return at;
    }

    std::shared_ptr<const VasiliyGeneralSO> boulders = std::make_shared<const VasiliyGeneralSO>(Boulders());
    EnemyController* boss = nullptr;
};

// The parameter is the largest number of boulders in one throw.
class VasiliyThrows : public VasiliyFight, public ::testing::WithParamInterface<int> {};

TEST_P(VasiliyThrows, OneToTheMostBouldersEachAimedWithinTheSpreadOfTheHero) {
    const int most = GetParam();
    VasiliyGeneralSO stats = Boulders();
    stats.maxNrProjectiles = most;
    // Zones that outlive the test, so each throw's stay countable.
    stats.projectileFlyingTime = 100.0f;
    UseBoulders(stats);
    StartFight({0.0f, -5.0f});
    SpawnVasiliy();

    std::set<int> sizes;
    // Thirty throws half a second apart take about 15 s, far less than the 100 s flight, so no
    // zone disappears before the targets are checked.
    for (int throwIndex = 0; throwIndex < 30; ++throwIndex) {
        const int thrown = NextThrow();
        ASSERT_GE(thrown, 1) << "throw " << throwIndex;
        ASSERT_LE(thrown, most);
        sizes.insert(thrown);
    }
    // All sizes were held between one and the maximum, so having that many different ones means
    // that none was missed.
    EXPECT_EQ(static_cast<int>(sizes.size()), most) << "every count from one to the most comes up";
    for (const engine::Vector2 target : ZonePositions()) {
        // The hero has not moved, so every target can be measured from the starting place. The
        // small margin absorbs float rounding.
        EXPECT_LE(engine::Vector2::Distance(target, {0.0f, -5.0f}), 1.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Most, VasiliyThrows, ::testing::Values(1, 3));

TEST_F(VasiliyFight, ThrowsAfterItsWindUpAndMarksEachLandingForTheFlight) {
    VasiliyGeneralSO stats = Boulders();
    stats.attackCooldownPhaseOne = 0.6f;
    UseBoulders(stats);
    StartFight({0.0f, -5.0f});
    SpawnVasiliy();
    // The wind-up starts 0.15 s before the throw; each wait ends on the first frame that reaches it.
    Seconds(0.46);
    EXPECT_EQ(Art().TriggerCount(VasiliyController::Throw), 1);
    EXPECT_EQ(Controller().ThrownCount(), 0u);
    const int first = NextThrow(0.2);
    ASSERT_GE(first, 1);
    EXPECT_EQ(Out<BoulderLandingZone>().size(), static_cast<std::size_t>(first));
    for (const VasiliyProjectileController* const boulder : Out<VasiliyProjectileController>()) {
        EXPECT_NEAR(engine::Vector3::Distance(boulder->GetTransform().Position(), Catapult()), 0.0f, 0.2f)
            << "boulders start at the catapult";
    }
    // The second throw, a period after the first.
    const int second = NextThrow(0.66);
    ASSERT_GE(second, 1);
    // The throws come at about 0.6 s and 1.2 s, and a flight lasts 1 s. This wait ends near 1.5 s,
    // before the first landing at 1.6 s.
    Seconds(0.3);
    EXPECT_TRUE(Out<BoulderLanding>().empty()) << "no impact mark before the landing";
    EXPECT_EQ(Out<BoulderLandingZone>().size(), static_cast<std::size_t>(first + second))
        << "the zones stay for the whole flight";
    // Now it is about 1.64 s: the first boulders have landed and their zones are gone, while the
    // second throw flies on until about 2.2 s.
    Seconds(0.14);
    EXPECT_EQ(Out<BoulderLanding>().size(), static_cast<std::size_t>(first)) << "a mark where each landed";
    EXPECT_EQ(Out<BoulderLandingZone>().size(), static_cast<std::size_t>(second));
}

TEST_F(VasiliyFight, ABoulderHurtsOnlyInTheLastMomentOfItsFlightAndGoesAtTheTouch) {
    // The hero stands halfway along the first boulder's path from x = 0 to x = 4, so the flat
    // flight passes straight over him at 0.5 s.
    StartFight({2.0f, 0.0f});
    VasiliyProjectileController& over = *dynamic_cast<VasiliyProjectileController*>(
        pools->SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}));
    const engine::Collider2D& hitArea = *over.GetGameObject().GetComponent<engine::Collider2D>();
    Seconds(0.5);
    EXPECT_NEAR(over.GetTransform().Position().x, 2.0f, 0.1f) << "right over the hero";
    EXPECT_FALSE(hitArea.Enabled());
    // The clock reaches 0.94 s here, just before the hit area opens at 0.95 s. The next wait ends
    // at 0.98 s, inside the open window, and the one after at 1.04 s, past the landing.
    Seconds(0.44);
    EXPECT_FALSE(hitArea.Enabled());
    Seconds(0.04);
    EXPECT_TRUE(hitArea.Enabled()) << "it can touch in the last 0.05 s";
    Seconds(0.06);
    EXPECT_FALSE(over.GetGameObject().ActiveSelf()) << "gone right after landing";
    EXPECT_EQ(HeroDamageTaken(), 0) << "it passed over the hero harmlessly";

    // This one is aimed at the hero himself, so he is within reach when the hit area opens.
    VasiliyProjectileController& onTheHero = *dynamic_cast<VasiliyProjectileController*>(
        pools->SpawnVasiliyProjectile(EnemyProjectileType::Vasiliy, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}));
    // The touch comes as the hit area joins the physics, a step after it is switched on.
    Seconds(0.98);
    EXPECT_FALSE(onTheHero.GetGameObject().ActiveSelf()) << "the touch takes it back before it lands";
    EXPECT_EQ(HeroDamageTaken(), 9) << "its damage, once";
    EXPECT_EQ(HeroDamage().DamagedBy(), "enemy");
}

struct PhaseCase {
    int maxHp;
    int hp;
    bool phaseTwo;
};

class VasiliyPhases : public VasiliyFight, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(VasiliyPhases, TurnsToCarpetBombsAtTheFirstThrowAtHalfHealthOrLess) {
    const PhaseCase c = GetParam();
    StartFight({0.0f, -5.0f});
    SpawnVasiliy({}, c.maxHp);
    // The health is set directly, before the first throw, so that throw is the one that finds it.
    Damage().HP().SetValue(c.hp);
    ASSERT_GE(NextThrow(), 1) << "the throw that finds the health is still made";
    EXPECT_EQ(Controller().PhaseTwoActive(), c.phaseTwo);
    EXPECT_EQ(Controller().PhaseOneActive(), !c.phaseTwo);
    EXPECT_EQ(Art().TriggerCount(VasiliyController::Transition), c.phaseTwo ? 1 : 0);
    EXPECT_EQ(boss->GetComponent<engine::SortingGroup>()->SortingOrder(), c.phaseTwo ? 5 : 4);
    // The change of phase also lifts the boss one sorting step and switches off his circle
    // collider.
    EXPECT_EQ(boss->GetComponent<engine::CircleCollider2D>()->Enabled(), !c.phaseTwo);
    // The 0.9 s window separates the two periods: a first-phase throw comes after 0.5 s, a carpet
    // bomb not before 1.0 s.
    const int next = NextThrow(0.9);
    EXPECT_EQ(next != 0, !c.phaseTwo) << "a carpet bomb comes only a period later";
}

// Exactly half counts as phase two: 500 of 1000 turns. For an odd maximum the limit lies between
// two values: half of 1001 is 500.5, so 501 stays in phase one and 500 turns.
INSTANTIATE_TEST_SUITE_P(Health, VasiliyPhases,
                         ::testing::Values(PhaseCase{1000, 501, false}, PhaseCase{1000, 500, true},
                                           PhaseCase{1001, 501, false}, PhaseCase{1001, 500, true}));

TEST_F(VasiliyFight, HealthLostBetweenThrowsCountsOnlyAfterTheNextThrow) {
    StartFight({0.0f, -5.0f});
    SpawnVasiliy({}, 1000);
    ASSERT_GE(NextThrow(), 1);
    // This leaves 100 of 1000, far below half, yet the phase holds until the next throw looks at
    // the health.
    Damage().GetDamage(900, false, "", WorldTextType::EnemyHit);
    EXPECT_TRUE(Controller().PhaseOneActive()) << "nothing listens to the health";
    EXPECT_GE(NextThrow(), 1) << "the next first-phase throw still comes";
    EXPECT_TRUE(Controller().PhaseTwoActive());
}

TEST_F(VasiliyFight, CarpetBombsSixPairsFromBeyondTheHeroBackTowardTheCatapult) {
    VasiliyGeneralSO stats = Boulders();
    stats.projectileFlyingTime = 100.0f;
    UseBoulders(stats);
    StartFight({3.0f, -6.0f});
    SpawnVasiliy({}, 1000);
    Damage().HP().SetValue(1);
    ASSERT_GE(NextThrow(), 1);
    ASSERT_TRUE(Controller().PhaseTwoActive());
    // The throw that changed the phase left between one and three zones of its own. They come
    // first in the list and have to be skipped below.
    const std::size_t firstPhaseZones = Out<BoulderLandingZone>().size();

    const int pair = NextThrow(1.2);
    ASSERT_EQ(pair, 2) << "a pair at a time";
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(NextThrow(0.2), 2) << "pair " << i << " follows after the pause";
    }
    // The pairs are 0.1 s apart, so the sixth comes about 0.5 s into the bomb. The next bomb is
    // due 1.0 s after this one began, outside the 0.3 s window.
    EXPECT_EQ(NextThrow(0.3), 0) << "six pairs and no more";

    const std::vector<engine::Vector2> zones = ZonePositions();
    ASSERT_EQ(zones.size(), firstPhaseZones + 12);
    const engine::Vector2 hero{3.0f, -6.0f};
    const engine::Vector2 along = (hero - Catapult().XY()).Normalized();
    for (int i = 0; i < 6; ++i) {
        // The centres lie at 2.2, 1.3, 0.4, -0.5, -1.4 and -2.3 units from the hero on the line
        // away from the catapult: three beyond him, then three short of him.
        const engine::Vector2 centre = hero + along * (2.2f - 0.9f * static_cast<float>(i));
        const engine::Vector2 right = zones[firstPhaseZones + 2 * static_cast<std::size_t>(i)];
        const engine::Vector2 left = zones[firstPhaseZones + 2 * static_cast<std::size_t>(i) + 1];
        // The two boulders of a pair are offset by 0.4 along the world's x axis, whatever
        // direction the row runs in, with the right one first.
        EXPECT_NEAR(right.x, centre.x + 0.4f, 1e-4f) << "pair " << i;
        EXPECT_NEAR(right.y, centre.y, 1e-4f) << "pair " << i;
        EXPECT_NEAR(left.x, centre.x - 0.4f, 1e-4f) << "pair " << i;
        EXPECT_NEAR(left.y, centre.y, 1e-4f) << "pair " << i;
    }
}

TEST_F(VasiliyFight, ANewCarpetBombStopsTheOneStillFallingAndStartsFromTheHeroNow) {
    VasiliyGeneralSO stats = Boulders();
    stats.projectileFlyingTime = 100.0f;
    stats.delayBetweenCarpetBombingProjectiles = 0.2f;
    stats.attackCooldownPhaseTwo = 0.5f;
    UseBoulders(stats);
    StartFight({0.0f, -6.0f});
    SpawnVasiliy({}, 1000);
    Damage().HP().SetValue(1);
    ASSERT_GE(NextThrow(), 1);
    const std::size_t before = Out<BoulderLandingZone>().size();
    ASSERT_EQ(NextThrow(), 2);
    ASSERT_EQ(NextThrow(0.3), 2);
    ASSERT_EQ(NextThrow(0.3), 2);
    // Three pairs have come at 0, 0.2 and 0.4 s. The period ends at 0.5 s, before the fourth would
    // follow at 0.6 s, so the next pair belongs to a new bomb aimed at the hero's new place.
    PlaceHero({-4.0f, -6.0f});
    ASSERT_EQ(NextThrow(0.3), 2) << "the next cycle's first pair";
    const std::vector<engine::Vector2> zones = ZonePositions();
    ASSERT_EQ(zones.size(), before + 8) << "the first bomb stopped after three pairs";
    const engine::Vector2 hero = HeroAt();
    const engine::Vector2 centre = hero + (hero - Catapult().XY()).Normalized() * 2.2f;
    // Index before + 6 is the right boulder of the fourth pair. A distance of 2.2 beyond the hero
    // marks a first pair; a continued bomb would have placed it 0.5 short of his old position.
    EXPECT_NEAR(zones[before + 6].x, centre.x + 0.4f, 1e-3f);
    EXPECT_NEAR(zones[before + 6].y, centre.y, 1e-3f);
}

TEST_F(VasiliyFight, DeathTakesEveryBoulderOutOfTheAirAndLeavesNoImpactMark) {
    StartFight({0.0f, -5.0f});
    SpawnVasiliy();
    const int thrown = NextThrow();
    ASSERT_GE(thrown, 1);
    // The boulders are 0.2 s into a 1 s flight, and the next throw is 0.5 s after the first, so
    // exactly one throw is in the air when the boss dies.
    Seconds(0.2);
    ASSERT_EQ(Out<VasiliyProjectileController>().size(), static_cast<std::size_t>(thrown));
    Damage().GetDamage(Damage().HP().Value(), false, "", WorldTextType::EnemyHit);
    EXPECT_TRUE(Out<VasiliyProjectileController>().empty());
    EXPECT_EQ(Controller().ThrownCount(), 0u);
    EXPECT_FALSE(Controller().PhaseOneActive());
    EXPECT_EQ(Out<BoulderLandingZone>().size(), static_cast<std::size_t>(thrown))
        << "the zones run their course";
    // Outlasts both the 0.8 s left on the zones and several throw periods, so late marks and
    // further throws would both show.
    Seconds(1.5);
    EXPECT_TRUE(Out<BoulderLanding>().empty()) << "no mark of a boulder that never landed";
    EXPECT_TRUE(Out<BoulderLandingZone>().empty());
    EXPECT_TRUE(Out<VasiliyProjectileController>().empty()) << "and no more throws";
}

} // namespace
