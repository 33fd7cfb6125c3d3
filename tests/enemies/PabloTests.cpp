// Pablo's aura: the heal pulses for the enemies in his circle and for himself, the hero pulses
// while the hero stands inside, and the circle drawn to the aura's size.

#include "enemies/MovementTestWorld.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/pablo/PabloController.h"
#include "engine/physics/CircleCollider2D.h"
#include "hero/HeroDamageable.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

class PabloAura : public MovementTestWorld {
protected:
    // A Pablo that stays put, with this aura.
    EnemyController& Pablo(PabloRadiusStatsSO aura, engine::Vector3 at = {}) {
        return Spawn(Template(EnemyType::Pablo,
                              [aura](EnemyTemplate& t) {
                                  EnemyStatsSO stats = *t.stats;
                                  stats.moveSpeed = 0.0f;
                                  stats.maxHP = 100;
                                  t.stats = std::make_shared<const EnemyStatsSO>(stats);
                                  t.pabloRadiusStats = std::make_shared<const PabloRadiusStatsSO>(aura);
                              }),
                     at);
    }
    EnemyController& Bluo(int maxHP, engine::Vector3 at) {
        return Spawn(Template(EnemyType::Bluo,
                              [maxHP](EnemyTemplate& t) {
                                  EnemyStatsSO stats = *t.stats;
                                  stats.moveSpeed = 0.0f;
                                  stats.maxHP = maxHP;
                                  t.stats = std::make_shared<const EnemyStatsSO>(stats);
                              }),
                     at);
    }
    // The run's hero gets a damage intake the aura's search can find.
    HeroDamageable& HeroIntake() {
        engine::GameObject& intake = world.CreateGameObject("Damageable", &Hero().GetTransform());
        intake.AddComponent<engine::CircleCollider2D>(0.45f).SetIsTrigger(true);
        HeroDamageable& damageable = intake.AddComponent<HeroDamageable>();
        damageable.HP().Reset(1000, 1000, 0, false);
        return damageable;
    }
    static void Wound(EnemyController& enemy, int health) {
        enemy.AttachedEnemyDamageable()->HP().SetValue(health);
    }
    static int Health(EnemyController& enemy) { return enemy.AttachedEnemyDamageable()->HP().Value(); }
};

TEST_F(PabloAura, EveryOneAndAHalfSecondsTheEnemiesInTheCircleGainTheirShareAndPabloHisOwn) {
    StartRunWithHero({40.0f, 0.0f});
    EnemyController& pablo = Pablo({5, 10, 0, 2.0f});
    EnemyController& near = Bluo(95, {1.0f, 0.0f, 0.0f});
    EnemyController& far = Bluo(95, {5.0f, 0.0f, 0.0f});
    Wound(near, 50);
    Wound(far, 50);
    Wound(pablo, 40);
    StepFor(1.4);
    EXPECT_EQ(Health(near), 50);
    StepFor(0.2);
    EXPECT_EQ(Health(near), 59) << "95 x 10 / 100 in whole numbers";
    EXPECT_EQ(Health(far), 50) << "outside the circle";
    // Pablo lies in his own circle: the enemies' share and his own.
    EXPECT_EQ(Health(pablo), 55);
    StepFor(1.5);
    EXPECT_EQ(Health(near), 68);
    EXPECT_EQ(Health(pablo), 70);
    // Healing stops at the maximum.
    StepFor(6.0);
    EXPECT_EQ(Health(near), 95);
    EXPECT_EQ(Health(pablo), 100);
}

TEST_F(PabloAura, AHeroInsideTheCircleTakesTheAurasDamageEveryPointFifteenSeconds) {
    StartRunWithHero({1.0f, 0.0f});
    HeroDamageable& hero = HeroIntake();
    Pablo({0, 0, 3, 2.0f});
    StepFor(1.5);
    // Ten pulses in 1.5 s (a wait may end a frame late).
    const int pulses = (1000 - hero.HP().Value()) / 3;
    EXPECT_GE(pulses, 8);
    EXPECT_LE(pulses, 10);
    EXPECT_EQ((1000 - hero.HP().Value()) % 3, 0);

    PlaceHero({10.0f, 0.0f});
    const int outside = hero.HP().Value();
    StepFor(1.0);
    EXPECT_EQ(hero.HP().Value(), outside);
}

TEST_F(PabloAura, TheDrawnCircleAndTheSearchTakeTheAurasRadius) {
    EnemyController& pablo = Pablo({0, 0, 0, 2.5f});
    const engine::Transform* const range = pablo.GetTransform().Find("PabloRange");
    ASSERT_NE(range, nullptr);
    EXPECT_FLOAT_EQ(range->LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(range->LocalScale().y, 2.5f);
    const engine::Transform* const aura = pablo.GetTransform().Find("PabloAura");
    ASSERT_NE(aura, nullptr);
    EXPECT_FLOAT_EQ(aura->GetGameObject().GetComponent<engine::CircleCollider2D>()->Radius(), 2.5f);
}

} // namespace
