/*
 * Equips a melee weapon on a hero and steps the world to see whom an attack strikes, when it ends,
 * what it throws and what it costs. A test places its target first and equips afterwards, because
 * equipping already starts the first attack. The outcome is then read from what the scene recorded
 * while stepping: an entry in texts with its time in textTimes for a hit, and an entry in shots
 * for a thrown bullet. Times are taken relative to the world clock read before equipping.
 */
#include "weapons/WeaponHeroScene.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "weapons/MeleeAttackZone.h"
#include "weapons/MeleeWeapon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vexium;
using weapon_test::kFrame;
using weapon_test::WeaponHeroScene;

namespace {

// The shovel with one attack of half a second that sweeps 100 degrees, 2.5 long, throwing at the
// given share of the attack; no crits, one attack a second.
std::shared_ptr<WeaponSO> Shovel(WeaponHeroScene& scene, float throwAt = 1.0f) {
    // The first callback edits the typed tuning and the second the raw JSON, which is where the
    // melee fields are reached. At 60 rpm the pause between attacks is one second.
    return scene.ConfigWith(
        WeaponProjectileType::Lopata,
        [](WeaponTuning& t) {
            t.critChance = 0.0f;
            t.rpm = 60.0f;
            t.clipSize = 5;
        },
        [throwAt](nlohmann::json& json) {
            json["melee"]["attacksAmount"] = 1;
            // The explicit array() keeps the nested braces a list holding one object; left to
            // brace deduction, the JSON library could read them differently.
            json["melee"]["attacks"] = nlohmann::json::array({{{"attackAnimationTime", 0.5}}});
            json["melee"]["attackLength"] = 2.5;
            json["melee"]["sweepDegrees"] = 100;
            json["melee"]["throwAt"] = throwAt;
        });
}

// Needs a weapon with a child named "Model" that carries an Animator.
engine::Animator& ModelAnimator(Weapon& weapon) {
    return *weapon.GetGameObject()
                .GetTransform()
                .Find("Model")
                ->GetGameObject()
                .GetComponent<engine::Animator>();
}

// The collider is switched on for the length of an attack, so its enabled state tells whether a
// strike is under way.
engine::Collider2D& StrikeCollider(Weapon& weapon) {
    return *weapon.GetGameObject()
                .GetTransform()
                .Find("AttackZone")
                ->GetGameObject()
                .GetComponent<engine::Collider2D>();
}

// The sweep runs from +50 to -50 degrees in 0.5 s, or 200 degrees a second, so -20 degrees is
// reached after 70 / 200 = 0.35 s. The second enemy's centre lies at -30 degrees, but its body is
// met earlier. Stepping 0.7 s covers the whole attack and stops before the next one, so two texts
// mean one hit per enemy.
TEST(MeleeStrikeTest, EveryEnemyTheSweepCrossesIsStruckOncePerAttackWhenTheRayReachesIt) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f}); // on the ray from start to end: the target
    const float late = -30.0f * 3.14159265f / 180.0f;
    scene.Enemy(EnemyType::Bluo, {2.0f * std::cos(late), 2.0f * std::sin(late)});
    const double start = scene.World().Time().Time();
    scene.Equip(Shovel(scene));
    scene.StepFor(0.7);
    ASSERT_EQ(scene.texts.size(), 2u);
    EXPECT_LT(scene.textTimes[0] - start, 0.1);
    EXPECT_NEAR(scene.textTimes[1] - start, 0.35, 0.08); // the sweep reaches -20 degrees at 0.35 s
}

TEST(MeleeStrikeTest, OneAttackTakesItsAnimationAndThenTheInterval) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f});
    const double start = scene.World().Time().Time();
    Weapon& shovel = scene.Equip(Shovel(scene));
    EXPECT_EQ(shovel.CurrentAmmoInClip(), 4); // counted as the attack starts
    EXPECT_TRUE(StrikeCollider(shovel).Enabled());
    scene.StepFor(0.6);
    EXPECT_FALSE(StrikeCollider(shovel).Enabled());
    // The pause counts from the end of the animation, not from its start: 0.5 s of attack plus 1 s
    // puts the second hit at 1.5 s, just inside the 1.6 s stepped in total.
    scene.StepFor(1.0);
    ASSERT_EQ(scene.texts.size(), 2u);
    EXPECT_NEAR(scene.textTimes[1] - start, 1.5, 0.1);
}

// Throwing at 0.5 of a 0.5 s attack means 0.25 s, which is why nothing has been thrown after 0.2 s
// and one bullet has after 0.3 s. At that moment the sweep has turned 50 of its 100 degrees and
// points straight at the enemy.
TEST(MeleeThrowTest, TheAnimationEventThrowsABulletOfTheWeaponsKindFromTheTip) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.95f, 0.0f}); // beyond the ray, within range
    const double start = scene.World().Time().Time();
    scene.Equip(Shovel(scene, 0.5f));
    scene.StepFor(0.2);
    EXPECT_TRUE(scene.shots.empty());
    scene.StepFor(0.1);
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_NEAR(scene.shots[0].time - start, 0.25, 2.5 * kFrame);
    EXPECT_NEAR(scene.shots[0].direction.x, 1.0f, 0.1f); // mid-sweep: along the aim
    scene.StepFor(0.2);
    EXPECT_EQ(scene.texts.size(), 1u); // the thrown bullet hit, and went back to the shovel's pool
    EXPECT_EQ(scene.Pools().IdleCount(WeaponProjectileType::Lopata), 1u);
}

TEST(MeleeConfigTest, AConfigWithFewerAttacksThanItsCountPlaysOnlyTheOnesItHas) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f});
    Weapon& shovel = scene.Equip(scene.ConfigWith(
        WeaponProjectileType::Lopata, [](WeaponTuning& t) { t.rpm = 600.0f; },
        [](nlohmann::json& json) {
            json["melee"]["attacksAmount"] = 3;
            json["melee"]["attacks"] = nlohmann::json::array({{{"attackAnimationTime", 0.1}}});
        }));
    // A set drops repeats and order, so the comparison asks only which states were seen at the end
    // of a step.
    std::set<std::string> states;
    for (int i = 0; i < 120; ++i) {
        scene.World().Step(kFrame);
        states.insert(ModelAnimator(shovel).CurrentStateName());
    }
    EXPECT_EQ(states, (std::set<std::string>{"Idle", "Attack1"}));
    EXPECT_GE(scene.texts.size(), 5u);
}

TEST(MeleeConfigTest, AConfigWithNoAttackStrikesNothingAndSaysSoOnce) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f});
    // Has to exist before Equip, since the first failing attempt can come with equipping itself.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    Weapon& shovel = scene.Equip(scene.ConfigWith(
        WeaponProjectileType::Lopata, [](WeaponTuning& t) { t.rpm = 600.0f; },
        [](nlohmann::json& json) { json["melee"]["attacks"] = nlohmann::json::array(); }));
    scene.StepFor(1.0);
    EXPECT_TRUE(scene.texts.empty());
    // At 600 rpm many attempts fail within the second, yet the message is logged a single time.
    EXPECT_EQ(log.Count("has no attack to play"), 1u);
    EXPECT_LT(shovel.CurrentAmmoInClip(), shovel.ClipSize()); // the attempts still cost their shots
}

TEST(MeleeConfigTest, TheWhipPlaysEachOfItsThreeAttacks) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f});
    Weapon& whip = scene.Equip(scene.Config(WeaponProjectileType::LightWhip, [](WeaponTuning& t) {
        t.rpm = 600.0f;
        // Large enough that no reload interrupts the run through the attacks.
        t.clipSize = 1000;
    }));
    std::set<std::string> states;
    for (int i = 0; i < 600; ++i) {
        scene.World().Step(kFrame);
        states.insert(ModelAnimator(whip).CurrentStateName());
    }
    EXPECT_EQ(states, (std::set<std::string>{"Idle", "Attack1", "Attack2", "Attack3"}));
}

TEST(MeleeClipTest, MeleeClipsDoNotGrowAndLevelChangesLeaveTheRangeAlone) {
    WeaponHeroScene scene;
    GameplayStatsController& run =
        scene.World().CreateGameObject("Run").AddComponent<GameplayStatsController>();
    scene.Enemy(EnemyType::Bluo, {0.2f, 0.0f});
    WeaponHeroScene::EquipOptions options;
    // Five levels above fifteen, where a rifle's clip would have grown by ten.
    options.level = 20;
    options.runStats = &run;
    Weapon& shovel = scene.Equip(Shovel(scene), options);
    EXPECT_EQ(shovel.ClipSize(), 5);
    const float radius = scene.hero->range->Radius();
    run.weaponAttackDamage = 100.0f;
    run.weaponAttackRange = 100.0f;
    // The raised run stats are in place before this call, after which the damage is read: a bonus
    // of 100 percent doubles it. The first attack has already cost one shot, so a count of 5
    // afterwards also means the clip was refilled.
    shovel.OnAugmentIncrement(AugmentType::Waiver, 1);
    EXPECT_EQ(shovel.Damage(), 2 * shovel.WeaponData()->AttackDamageMenu());
    EXPECT_EQ(shovel.CurrentAmmoInClip(), 5);
    EXPECT_FLOAT_EQ(scene.hero->range->Radius(), radius);
}

TEST(MeleeChestTest, TheStrikeBreaksAChestItTargets) {
    WeaponHeroScene scene;
    ChestDroppable& chest = scene.Chest({1.0f, 0.0f});
    const engine::Ref<ChestDroppable> kept(chest);
    scene.Equip(Shovel(scene));
    // Well short of the 0.5 s attack, so the chest has to break during the first strike.
    scene.StepFor(0.2);
    EXPECT_FALSE(chest.GetGameObject().ActiveSelf());
}

} // namespace
