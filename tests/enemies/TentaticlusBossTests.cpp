#include "enemies/BossProjectileFightWorld.h"

#include "enemies/bosses/HimeraProjectileController.h"
#include "enemies/bosses/TentacleController.h"
#include "enemies/bosses/TentacleTailController.h"
#include "enemies/bosses/TentaticlusBossController.h"
#include "enemies/bosses/TentaticlusDamageable.h"
#include "enemies/bosses/TentaticlusTemplateParts.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using enemy_test::BossProjectileFightWorld;

namespace {

// The location's object stands here, so every place is an offset from it.
constexpr engine::Vector2 kCentre{10.0f, 0.0f};
// Far from every limb.
constexpr engine::Vector2 kAway{10.0f, -9.0f};

class TentaticlusFight : public BossProjectileFightWorld {
protected:
    TentaticlusFight() {
        // Limbs that hurt without throwing the hero out of their reach.
        limbs.tentacleDamage = 20;
        limbs.tailDamage = 12;
        limbs.tailAttackRate = 1.0f;
        limbs.knockbackTimeTentacle = 0.3f;
        limbs.knockbackTimeTail = 0.3f;
        UseShots({5, 0.0f, 0.0f, 100.0f});
    }

    // The body's shots get this tuning, in the pool too (so before the fight starts).
    void UseShots(HimeraProjectileSO stats) {
        shots = std::make_shared<const HimeraProjectileSO>(stats);
        projectileAssets.bouncing[EnemyProjectileType::Tentaticlus] = BouncingProjectileTuning{shots, false};
    }

    // The boss as its data file places it, with the test's limbs, shots and spread, placed a frame
    // after its hand-out.
    EnemyController& SpawnTentaticlus(float spread = 20.0f) {
        boss = &Spawn(Template(EnemyType::Tentaticlus,
                               [this, spread](EnemyTemplate& t) {
                                   TentaticlusBossTemplate tentaticlus = *t.tentaticlus;
                                   tentaticlus.limbs = std::make_shared<const TentaticlusGeneralSO>(limbs);
                                   tentaticlus.projectileStats = shots;
                                   tentaticlus.projectileSpread = spread;
                                   t.tentaticlus =
                                       std::make_shared<const TentaticlusBossTemplate>(tentaticlus);
                               }),
                      {-5.0f, -5.0f, 0.0f});
        Step();
        return *boss;
    }

    TentaticlusBossController& Controller() { return *boss->GetComponent<TentaticlusBossController>(); }
    EnemyDamageable& Damage() { return *boss->AttachedEnemyDamageable(); }
    TentacleController& Tentacle(std::size_t index) { return *Controller().Tentacles().at(index); }
    static bool Raised(TentacleController& tentacle) {
        return tentacle.HitBox()->GetGameObject().ActiveSelf();
    }
    static engine::Vector2 At(const engine::Component& c) { return c.GetTransform().Position().XY(); }
    static int Triggers(TentacleController& tentacle, int id) {
        return tentacle.GetGameObject().GetComponent<engine::Animator>()->TriggerCount(id);
    }
    void Kill() { Damage().GetDamage(Damage().HP().Value(), false, "", WorldTextType::EnemyHit); }

    TentaticlusGeneralSO limbs;
    std::shared_ptr<const HimeraProjectileSO> shots;
    EnemyController* boss = nullptr;
};

TEST_F(TentaticlusFight, StandsAndPutsOutItsLimbsRoundTheLocationCentreAtEveryHandOut) {
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    // The data file's points: the body 4.5 above the centre, tentacles at (+-2.6, 1.8) and
    // (+-2.6, -2.8), the tail 2.6 above.
    const std::vector<engine::Vector2> tentaclePoints = {
        {-2.6f, 1.8f}, {2.6f, 1.8f}, {-2.6f, -2.8f}, {2.6f, -2.8f}};
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first hand-out" : "second hand-out");
        EXPECT_NEAR(At(*boss).x, kCentre.x, 1e-4f);
        EXPECT_NEAR(At(*boss).y, kCentre.y + 4.5f, 1e-4f);
        const std::vector<TentacleController*> tentacles = Controller().Tentacles();
        ASSERT_EQ(tentacles.size(), tentaclePoints.size());
        for (std::size_t i = 0; i < tentacles.size(); ++i) {
            EXPECT_NEAR(At(*tentacles[i]).x, kCentre.x + tentaclePoints[i].x, 1e-4f) << "tentacle " << i;
            EXPECT_NEAR(At(*tentacles[i]).y, kCentre.y + tentaclePoints[i].y, 1e-4f) << "tentacle " << i;
            const float facing = tentacles[i]->GetTransform().Right().x;
            EXPECT_NEAR(facing, i % 2 == 0 ? 1.0f : -1.0f, 1e-4f) << "every second tentacle is mirrored";
            EXPECT_FALSE(Raised(*tentacles[i])) << "under the ground until the hero comes";
        }
        ASSERT_NE(Controller().Tail(), nullptr);
        EXPECT_NEAR(At(*Controller().Tail()).x, kCentre.x, 1e-4f);
        EXPECT_NEAR(At(*Controller().Tail()).y, kCentre.y + 2.6f, 1e-4f);

        // Back to the pool, and out again somewhere else.
        boss->GetGameObject().SetActive(false);
        EXPECT_TRUE(Out<TentacleController>().empty());
        EXPECT_TRUE(Out<TentacleTailController>().empty());
        boss->GetTransform().SetPosition({-20.0f, 3.0f, 0.0f});
        boss->GetGameObject().SetActive(true);
        Step();
    }
}

TEST_F(TentaticlusFight, ATentacleStrikesAfterTheHeroEntersAndAgainWhileTheHeroStays) {
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    TentacleController& tentacle = Tentacle(2);
    PlaceHero(At(tentacle));
    Step();
    EXPECT_TRUE(Raised(tentacle)) << "it rises, and can be shot, as the hero comes";
    EXPECT_EQ(Triggers(tentacle, TentacleController::PlayerClose), 1);
    // Each wait ends on the first frame that reaches it.
    Seconds(1.8);
    EXPECT_EQ(HeroDamageTaken(), 0);
    Seconds(0.1);
    EXPECT_EQ(HeroDamageTaken(), 20) << "struck 1.85 s after the hero came";
    EXPECT_TRUE(HeroMovement().HasKnockback());
    Seconds(1.9);
    EXPECT_EQ(HeroDamageTaken(), 20);
    Seconds(0.12);
    EXPECT_EQ(HeroDamageTaken(), 40) << "and 1.96 s later again";
    EXPECT_EQ(Triggers(tentacle, TentacleController::Attack), 1);

    // The hero leaves before the end of the strike: the tentacle goes back down.
    Seconds(0.2);
    PlaceHero(kAway);
    Seconds(0.4);
    EXPECT_FALSE(Raised(tentacle));
    EXPECT_EQ(Triggers(tentacle, TentacleController::Retreat), 1);
    Seconds(3.0);
    EXPECT_EQ(HeroDamageTaken(), 40);
}

TEST_F(TentaticlusFight, AHeroWhoLeavesAtOnceIsMissedAndTheTentacleRetreatsAfterItsStrike) {
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    TentacleController& tentacle = Tentacle(0);
    PlaceHero(At(tentacle));
    Step();
    PlaceHero(kAway);
    Seconds(2.2);
    EXPECT_TRUE(Raised(tentacle)) << "up until 0.46 s after its strike";
    EXPECT_EQ(HeroDamageTaken(), 0) << "the slam hit an empty zone";
    Seconds(0.14);
    EXPECT_FALSE(Raised(tentacle));
    EXPECT_FALSE(tentacle.InitialCycle());
    PlaceHero(At(tentacle));
    Seconds(1.9);
    EXPECT_EQ(HeroDamageTaken(), 20) << "a new visit, a new strike";
}

TEST_F(TentaticlusFight, TheTailHurtsAHeroOnItOncePerItsRateNotEveryStep) {
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    PlaceHero(At(*Controller().Tail()));
    Seconds(0.04);
    EXPECT_EQ(HeroDamageTaken(), 12);
    EXPECT_TRUE(HeroMovement().HasKnockback()) << "thrown back";
    Seconds(2.5);
    EXPECT_EQ(HeroDamageTaken(), 36) << "three hits in 2.5 s at one a second";
}

TEST_F(TentaticlusFight, HitsOnTheLimbsCountAgainstTheBossAsPlainHits) {
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    TentacleController& tentacle = Tentacle(1);
    PlaceHero(At(tentacle));
    Step();
    ASSERT_TRUE(Raised(tentacle));
    const int full = Damage().HP().Value();
    texts.clear();
    Bullet(At(tentacle), 50, true);
    Step();
    EXPECT_EQ(Damage().HP().Value(), full - 50) << "the critical hit counts at its plain amount";
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().Value, "-50");
    EXPECT_EQ(texts.back().Type, WorldTextType::EnemyHit);
    Bullet(At(*Controller().Tail()), 30);
    Step();
    EXPECT_EQ(Damage().HP().Value(), full - 80);
}

class TentaticlusSpread : public TentaticlusFight, public ::testing::WithParamInterface<float> {};

TEST_P(TentaticlusSpread, ShotsTurnAwayFromTheHeroByAtMostTheSpreadToOneSide) {
    const float spread = GetParam();
    UseShots({5, 0.0f, 0.0f, 0.1f});
    StartFight({4.0f, -6.0f}, kCentre);
    SpawnTentaticlus(spread);
    Seconds(3.0);
    const engine::Vector2 toHero = (HeroAt() - At(*boss)).Normalized();
    const std::vector<HimeraProjectileController*> flying = Out<HimeraProjectileController>();
    ASSERT_GE(flying.size(), 25u);
    float widest = 0.0f;
    for (const HimeraProjectileController* const shot : flying) {
        const engine::Vector2 way = shot->GetTransform().Up().XY();
        const float angle = engine::Vector2::SignedAngle(toHero, way);
        EXPECT_GE(angle, -1e-3f);
        EXPECT_LE(angle, spread + 1e-3f);
        widest = std::max(widest, angle);
    }
    if (spread > 0.0f) {
        EXPECT_GT(widest, spread / 2.0f) << "the turns spread over the range";
    }
}

INSTANTIATE_TEST_SUITE_P(Degrees, TentaticlusSpread, ::testing::Values(0.0f, 20.0f));

TEST_F(TentaticlusFight, ADeadBossLimbsHurtNobodyWhileItsBodyShootsOnUntilItGoes) {
    UseShots({0, 0.2f, 0.0f, 0.5f});
    StartFight(kAway, kCentre);
    SpawnTentaticlus();
    Kill();
    ASSERT_TRUE(Damage().IsDead());
    PlaceHero(At(*Controller().Tail()));
    Seconds(0.5);
    EXPECT_EQ(HeroDamageTaken(), 0) << "the dead boss's tail";
    PlaceHero(At(Tentacle(3)));
    Seconds(1.0);
    const std::size_t shotsWhileDying = Out<HimeraProjectileController>().size();
    EXPECT_GE(shotsWhileDying, 2u) << "the body shoots on through the death sequence";
    Seconds(1.0);
    EXPECT_EQ(HeroDamageTaken(), 0) << "the dead boss's tentacle";

    // The end of the sequence takes the boss and its limbs away; shots in flight stop where they are.
    EXPECT_FALSE(boss->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Out<TentacleController>().empty());
    const std::vector<HimeraProjectileController*> stopped = Out<HimeraProjectileController>();
    ASSERT_FALSE(stopped.empty());
    for (const HimeraProjectileController* const shot : stopped) {
        EXPECT_EQ(shot->GetGameObject().GetComponent<engine::Rigidbody2D>()->Velocity().SqrMagnitude(), 0.0f);
    }
}

} // namespace
