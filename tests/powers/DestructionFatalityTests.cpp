// Destruction with the hero of a run: the clone's copy of the weapon and its cut damage, its walk
// after the hero at its speed per second and its stop within the offset, its shots and reloads that
// are not the hero's, and the clone going with the fatality.

#include "powers/PowersRunWorld.h"

#include "enemies/EnemyDamageable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"
#include "powers/destruction/DestructionFatalityControl.h"
#include "powers/destruction/DestructionFatalityTemplate.h"
#include "powers/destruction/DestructionPlayerClone.h"
#include "powers/destruction/HeroCloneMovement.h"
#include "powers/destruction/HeroCloneWeaponsController.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;

namespace {

TEST(DestructionCloneDamage, TheCopyDealsTheShareOfTheAttackDamageCutTowardZero) {
    struct Case {
        int attackDamage;
        int cloneDamage;
    };
    // 0.6 of 25 is 15, and 0.6 of 33 is 19.8, which becomes 19 and not 20. An attack damage of 1
    // gives 0.6 and so 0: there is no minimum of one point.
    for (const Case c : {Case{25, 15}, Case{33, 19}, Case{1, 0}}) {
        EXPECT_EQ(HeroCloneWeaponsController::CloneDamage(0.6f, c.attackDamage), c.cloneDamage)
            << c.attackDamage;
    }
}

class Destruction : public powers_test::PowersRunWorld {
protected:
    DestructionFatalityControl& Fatality(HeroController& hero) {
        // The fatality is created as a child of the hero and uses the config's default values, on
        // which the speeds and distances below depend. The clone can be read once this returns.
        engine::GameObject& object = World().Instantiate(
            DestructionFatalityTemplate(std::make_shared<const DestructionFatalityConfigSo>()),
            &hero.GetTransform());
        DestructionFatalityControl& control = *object.GetComponent<DestructionFatalityControl>();
        control.InitializeAugment();
        control.ActivateAugment();
        return control;
    }
    static engine::Vector2 At(const engine::Component& c) { return c.GetTransform().Position().XY(); }
    // The model is found by its child name, so the template must keep that name. Facing is read
    // from the model's scale, not from the clone's root.
    static engine::GameObject& Model(const DestructionPlayerClone& clone) {
        return clone.GetTransform().Find("HeroCloneModel")->GetGameObject();
    }
};

TEST_F(Destruction, TheCloneFollowsTheHeroAtItsSpeedPerSecondAndStopsWithinTheOffsetFacingItsWay) {
    HeroController& hero = CreateHero();
    hero.ShooterObj()->SetActive(false);
    const DestructionFatalityControl& fatality = Fatality(hero);
    const DestructionPlayerClone* const clone = fatality.PlayerClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetTransform().Parent(), nullptr) << "the clone walks on its own, not with the hero";
    EXPECT_NEAR(At(*clone).x, -0.5f, 1e-4f) << "it starts below and to the left of the hero";
    EXPECT_NEAR(At(*clone).y, -0.5f, 1e-4f);

    Advance(0.5);
    const engine::Animator& animator = *Model(*clone).GetComponent<engine::Animator>();
    // The clone starts at (-0.5, -0.5) from the hero, about 0.71 away. That is outside the 0.5
    // offset, so it first walks a little closer and then rests.
    EXPECT_LE(engine::Vector2::Distance(At(*clone), At(hero)), 0.5f);
    EXPECT_FALSE(animator.GetBool(HeroCloneMovement::IsWalking));
    EXPECT_FLOAT_EQ(Model(*clone).GetTransform().LocalScale().x, -1.0f) << "a clone at rest faces left";
    EXPECT_FLOAT_EQ(clone->GetComponent<engine::Rigidbody2D>()->Velocity().Magnitude(), 0.0f);

    // The hero is moved in one jump, so the clone suddenly has about six units to cover and is
    // still on its way at the next check.
    hero.GetComponent<engine::Rigidbody2D>()->SetPosition({6.0f, 0.0f});
    Advance(0.1);
    const float walked = At(*clone).x;
    EXPECT_TRUE(animator.GetBool(HeroCloneMovement::IsWalking));
    EXPECT_FLOAT_EQ(Model(*clone).GetTransform().LocalScale().x, 1.0f) << "walking right, it faces right";
    // The clone rested near x = -0.35, so 0.1 seconds at 10 units a second brings it to about
    // 0.65. A speed multiplied by the frame time would hardly have moved it.
    EXPECT_GT(walked, 0.5f) << "about 10 units a second, not 10 times the frame time";
    Advance(1.0);
    EXPECT_LE(engine::Vector2::Distance(At(*clone), At(hero)), 0.5f + 1e-3f);
    // The lower bound is below 0.5 because the clone moves in whole steps, and its last one can
    // carry it a fraction of a unit past the offset.
    EXPECT_GT(engine::Vector2::Distance(At(*clone), At(hero)), 0.3f)
        << "it stops at the offset, not on the hero";
    EXPECT_FALSE(animator.GetBool(HeroCloneMovement::IsWalking));
}

TEST_F(Destruction, TheClonesWeakerCopyShootsOnItsOwnAndItsReloadsAreNotTheHerosAndItGoesWithTheFatality) {
    HeroController& hero = CreateHero();
    const Weapon& heroWeapon = *hero.MainHandWeapon();
    // With the hero's shooter off, the damage and reloads observed below cannot come from the
    // hero's own weapon.
    hero.ShooterObj()->SetActive(false);
    DestructionFatalityControl& fatality = Fatality(hero);
    const HeroCloneWeaponsController& weapons = *fatality.PlayerClone()->Weapons();
    ASSERT_EQ(weapons.WeaponsContainer().Count(), 1);
    const Weapon& copy = *weapons.WeaponsContainer().Item(0);
    EXPECT_EQ(copy.Damage(),
              HeroCloneWeaponsController::CloneDamage(0.6f, heroWeapon.WeaponData()->AttackDamage()));
    EXPECT_TRUE(copy.IsCloned());
    EXPECT_FALSE(copy.IsOriginalPlayer());

    int reloads = 0;
    PubSubService::RegisterListener<CharacterFromEmptyReloadEvent>(
        token, [&reloads](const CharacterFromEmptyReloadEvent&) { ++reloads; });
    EnemyDamageable& target = SpawnEnemy({2.0f, -0.5f}, 0, EnemyDamageType::Melee, 1000.0f);
    // The maximum is raised before the value so that the value fits under it. The huge amount
    // keeps the target alive for the whole eight seconds, whatever the copy deals.
    target.HP().SetMaxValue(1000000);
    target.HP().SetValue(1000000);
    Advance(8.0);
    EXPECT_LT(target.HP().Value(), 1000000) << "the copy fired at the enemy in its range";
    EXPECT_GT(copy.ClipSize(), 0);
    EXPECT_EQ(reloads, 0) << "the clone's empty-clip reloads set off no run power";

    // The clone has no parent, so destroying the fatality's object does not take it along by
    // hierarchy. The fatality has to remove it itself, and this reference shows that it did.
    const engine::Ref<DestructionPlayerClone> clone(fatality.PlayerClone());
    World().Destroy(fatality.GetGameObject());
    Advance(0.02);
    EXPECT_EQ(clone.Get(), nullptr);
}

} // namespace
