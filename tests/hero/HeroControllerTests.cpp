// The hero's controller: its first initialisation, its weapons and its states; the run's augments
// spawned with it.

#include "core/events/PubSubService.h"
#include "hero/HeroTestWorld.h"
#include "hero/HeroWeaponsSpawnEvent.h"
#include "hero/states/DeathState.h"
#include "hero/states/IdleState.h"
#include "hero/states/MoveState.h"
#include "powers/augments/ActiveAugmentsCollectionChangedEvent.h"
#include "powers/augments/AugmentBase.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "rewards/AddActiveAugmentEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using hero_test::HeroTestWorld;

namespace {

// Gives the current state as text, with "none" when the machine has no state, so that a failed
// comparison prints both names and an empty optional is never read.
std::string StateName(const HeroController& hero) {
    return hero.GetFSM().CurrentStateName().value_or("none");
}

// Creates a hero in the test world and checks it through its own accessors and through the events
// it publishes. The listener is registered in the constructor, before a test calls CreateHero, so
// the announcement of the first weapon is caught as well. weaponEvents keeps the weapon count of
// each announcement in order: {1, 2} means that one weapon was equipped, then a second, and that
// nothing was announced twice.
class HeroControllerTest : public HeroTestWorld {
protected:
    HeroControllerTest() {
        PubSubService::RegisterListener<HeroWeaponsSpawnEvent>(
            token, [this](const HeroWeaponsSpawnEvent& e) { weaponEvents.push_back(e.WeaponsCount()); });
    }
    std::vector<int> weaponEvents;
};

TEST_F(HeroControllerTest, CreationEquipsTheSavedWeaponOnceUnderTheShooterAndKeepsItAcrossReenabling) {
    HeroController& hero = CreateHero();
    ASSERT_EQ(hero.WeaponsContainer().Count(), 1) << "the weapon exists when the creation returns";
    Weapon* const weapon = hero.MainHandWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetTransform().Parent(), &hero.ShooterObj()->GetTransform());
    EXPECT_EQ(weapon->WeaponData(), weaponConfig);
    EXPECT_EQ(weapon->Damage(), weaponConfig->AttackDamage());
    EXPECT_FALSE(weapon->DoubleWeaponEquipped());
    EXPECT_EQ(weaponEvents, std::vector<int>({1}));
    EXPECT_EQ(StateName(hero), "IdleState");
    EXPECT_TRUE(weapon->IsActiveAndEnabled());
    EXPECT_FALSE(log.Contains("Routine not started")) << "the weapon starts working as it is equipped";

    // Switching the object off and on enables its components again. The same weapon pointer and
    // the unchanged event list show that the first setup is not repeated, and the 0.1 seconds
    // leave room for one that would start late.
    hero.GetGameObject().SetActive(false);
    hero.GetGameObject().SetActive(true);
    Advance(0.1);
    EXPECT_EQ(hero.MainHandWeapon(), weapon);
    EXPECT_EQ(weaponEvents, std::vector<int>({1})) << "nothing is equipped again";
    EXPECT_EQ(StateName(hero), "IdleState");
}

TEST_F(HeroControllerTest, TheSecondWeaponTakesTheOtherHandOnceAndTheFirstGetsTheConfigsDamage) {
    HeroController& hero = CreateHero();
    // Moves the first weapon off the values it had from its creation. Its damage matching the
    // config again further down then shows that equipping the second weapon writes it anew.
    hero.MainHandWeapon()->ChangeWeaponData(3, false, 0);
    hero.EquipAdditionalWeapon(40);
    ASSERT_EQ(hero.WeaponsContainer().Count(), 2);
    const Weapon& first = *hero.WeaponsContainer().Item(0);
    const Weapon& second = *hero.WeaponsContainer().Item(1);
    EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().x, 0.1f);
    EXPECT_EQ(first.Damage(), weaponConfig->AttackDamage());
    EXPECT_TRUE(first.DoubleWeaponEquipped());
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().x, -0.1f);
    EXPECT_EQ(second.Damage(), 40);
    EXPECT_TRUE(second.DoubleWeaponEquipped());
    EXPECT_EQ(second.WeaponIndex(), 1);

    // Two weapons are the limit: a third is dropped without an event, and its damage of 99 does
    // not overwrite the 40 of the second.
    hero.EquipAdditionalWeapon(99);
    EXPECT_EQ(hero.WeaponsContainer().Count(), 2);
    EXPECT_EQ(hero.WeaponsContainer().Item(1)->Damage(), 40);
    EXPECT_EQ(weaponEvents, std::vector<int>({1, 2}));
}

TEST_F(HeroControllerTest, EquippingClearsWhatWasLeftUnderTheShooter) {
    HeroController& hero = CreateHero();
    // The stray child stands beside the weapon from the creation. A single child may be left after
    // the equip, so neither the stray nor an earlier weapon piles up under the shooter.
    World().CreateGameObject("Leftover", &hero.ShooterObj()->GetTransform());
    hero.EquipWeapon(weaponConfig);
    Advance(0.02);
    EXPECT_EQ(hero.ShooterObj()->GetTransform().ChildCount(), 1);
    EXPECT_EQ(hero.WeaponsContainer().Count(), 1);
}

TEST_F(HeroControllerTest, StatesFollowTheJoystickAndDeathAndARevivedHeroLeavesDeath) {
    HeroController& hero = CreateHero();
    HeroMovementController& movement = *hero.MovementController();
    movement.SetIsMoving(true);
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "MoveState");
    movement.SetIsMoving(false);
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "IdleState");

    hero.AttachedHeroDamageable()->TakeOuterDamage(1000, "", WorldTextType::HeroDamaged);
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "DeathState");

    PubSubService::Publish(HeroReviveEvent{});
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "IdleState");
    movement.SetIsMoving(true);
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "MoveState");
    // The next hit has to land, so the outer invincibility is switched off and five seconds pass
    // after the revive. A hit that was held off would leave the hero in MoveState.
    hero.AttachedHeroDamageable()->ChangeOuterInvincible(false);
    Advance(5.0);
    hero.AttachedHeroDamageable()->TakeOuterDamage(1000, "", WorldTextType::HeroDamaged);
    Advance(0.04);
    EXPECT_EQ(StateName(hero), "DeathState") << "dying while moving";
}

// A run power that records what it is told.
class RecordingAugment : public AugmentBase {
public:
    void InitializeAugment() override { ++initialized; }
    void UpdateAugment(int augmentLevel, bool containsSynergy) override {
        // Each update is appended, so a test sees the number of updates as well as their levels.
        // synergy stays true once an update carried it, so a later false cannot hide it.
        levels.push_back(augmentLevel);
        synergy = synergy || containsSynergy;
    }
    void ActivateAugment() override {}
    void DeactivateAugment() override {}

    int initialized = 0;
    std::vector<int> levels;
    bool synergy = false;
};

engine::Prefab RecordingAugmentTemplate(const char* name) {
    return engine::Prefab(name, [](engine::GameObject& root) {
        RecordingAugment& augment = root.AddComponent<RecordingAugment>();
        // Links the provider to the augment on the same root object. Both are added in this
        // function, so each object built from the prefab has its own pair.
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(augment);
    });
}

TEST_F(HeroControllerTest, TheEquippedAugmentsSpawnWithTheHeroAtTheirLevelAndLaterOnesJoinOnce) {
    using Table = AugmentSpawnContainerSo::SpawnDictionary;
    // The table and the equipped slot are set before CreateHero, because the equipped augments
    // spawn during the creation. Magnet has no entry, which the later check of a type without a
    // template relies on.
    ServicesContainer::GetService<AugmentSpawnService>()->SetAugmentSpawnContainer(
        std::make_shared<const AugmentSpawnContainerSo>(Table(std::vector<Table::KeyValuePair>{
            {AugmentType::Ricochet, std::make_shared<const AugmentSpawnTemplateSo>(
                                        AugmentType::Ricochet, RecordingAugmentTemplate("Ricochet"))},
            {AugmentType::Shield, std::make_shared<const AugmentSpawnTemplateSo>(
                                      AugmentType::Shield, RecordingAugmentTemplate("Shield"))},
        })));
    WeaponDataController::I()->EquipAugment(0, AugmentType::Ricochet);
    std::vector<std::vector<AugmentType>> collections;
    // Registered before the hero exists, so the first announcement of the collection is counted.
    // The arrival of Shield makes the second; the two ignored requests must add none, or the final
    // size would be above 2.
    PubSubService::RegisterListener<ActiveAugmentsCollectionChangedEvent>(
        token, [&collections](const ActiveAugmentsCollectionChangedEvent& e) {
            collections.push_back(e.ActiveAugments());
        });

    HeroController& hero = CreateHero();
    AugmentsSpawnControl& augments = *hero.GetComponent<AugmentsSpawnControl>();
    EXPECT_EQ(ServicesContainer::GetService<AugmentsGameConnectionsService>()->ActiveHeroController(), &hero);
    ASSERT_EQ(augments.KeysCollection(), std::vector<AugmentType>({AugmentType::Ricochet}));
    const auto* const ricochet =
        dynamic_cast<const RecordingAugment*>(augments.Augment(AugmentType::Ricochet));
    ASSERT_NE(ricochet, nullptr);
    EXPECT_EQ(ricochet->initialized, 1);
    EXPECT_EQ(ricochet->levels, std::vector<int>({1})) << "a locked augment spawns at level 1";
    EXPECT_FALSE(ricochet->synergy);
    EXPECT_EQ(ricochet->GetTransform().Parent()->GetGameObject().Name(), "Augments");
    EXPECT_EQ(collections.size(), 1u);

    std::vector<AugmentType> joined;
    augments.OnNewAugmentSpawnedEvent.AddListener(token,
                                                  [&joined](AugmentType type) { joined.push_back(type); });
    PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Ricochet));
    PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Magnet));
    EXPECT_TRUE(joined.empty()) << "an augment already in the run, or one without a template, is ignored";
    PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Shield));
    EXPECT_EQ(joined, std::vector<AugmentType>({AugmentType::Shield}));
    EXPECT_EQ(augments.KeysCollection(),
              std::vector<AugmentType>({AugmentType::Ricochet, AugmentType::Shield}));
    EXPECT_EQ(collections.size(), 2u);
    // The listener refers to the local joined, while the component lives in the test world, which
    // outlasts this function, so the listener has to go before joined does.
    augments.OnNewAugmentSpawnedEvent.RemoveListener(token);
}

} // namespace
