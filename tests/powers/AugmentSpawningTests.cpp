// The run's augments as the hero is enabled: which slots spawn, at which level, later picks, the
// test mode, and the rules every augment reads its level, damage and procs by.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/ChangeAugmentTestStateEvent.h"
#include "powers/augments/ActiveAugmentsCollectionChangedEvent.h"
#include "powers/augments/AugmentBase.h"
#include "powers/augments/AugmentRules.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/augments/AugmentsControl.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "rewards/GetActiveAugmentsCollectionEvent.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// A run power that records its levels and activations.
class LevelRecordingAugment : public AugmentBase {
public:
    // Every call is kept, so comparing the whole list checks both the level and that it was
    // applied only once.
    void UpdateAugment(int augmentLevel, bool /*containsSynergy*/) override {
        levels.push_back(augmentLevel);
    }
    void ActivateAugment() override { ++activations; }
    void DeactivateAugment() override {}

    std::vector<int> levels;
    int activations = 0;
};

// The only types given a spawn template. Any other type, such as Knuckles, can sit in a slot but
// cannot spawn.
constexpr AugmentType kTemplated[] = {AugmentType::Ricochet, AugmentType::Penetrate, AugmentType::Shield,
                                      AugmentType::Magnet};

// Replaces the real powers with recording ones, so the tests see what the spawning does and not
// what a power does. The order matters: templates, weaponry levels, equipped slots and the test
// mode must all be in place before CreateHero, because the augments spawn as the hero is enabled.
// After that, only published picks add to the run.
class AugmentSpawning : public hero_test::HeroTestWorld {
protected:
    AugmentSpawning() {
        using Table = AugmentSpawnContainerSo::SpawnDictionary;
        std::vector<Table::KeyValuePair> entries;
        for (const AugmentType type : kTemplated) {
            entries.emplace_back(
                type, std::make_shared<const AugmentSpawnTemplateSo>(
                          type, engine::Prefab("Recording", [](engine::GameObject& root) {
                              // Each spawned copy gets its own recorder, and the provider beside
                              // it is told which augment on the object to hand out.
                              LevelRecordingAugment& augment = root.AddComponent<LevelRecordingAugment>();
                              root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(augment);
                          })));
        }
        ServicesContainer::GetService<AugmentSpawnService>()->SetAugmentSpawnContainer(
            std::make_shared<const AugmentSpawnContainerSo>(Table(std::move(entries))));
        // Counts every change published from here on, the hero's own starting spawns included.
        PubSubService::RegisterListener<ActiveAugmentsCollectionChangedEvent>(
            token, [this](const ActiveAugmentsCollectionChangedEvent&) { ++collectionChanges; });
    }

    // The weaponry level of an augment the player owns.
    static void SetWeaponryLevel(AugmentType type, int level) {
        AugmentsDataController& augments = *AugmentsDataController::I();
        augments.AddAugmentShard(type, 1, true);
        augments.UnlockAugment(type);
        augments.AugmentEvolvedByLevel(type, level - 1, true);
    }
    AugmentsSpawnControl& Spawned(HeroController& hero) { return *hero.GetComponent<AugmentsSpawnControl>(); }
    // Gives null when the augment is not a recording one, so tests that are not sure of it assert
    // the pointer before reading it.
    static const LevelRecordingAugment* Power(const AugmentsSpawnControl& spawn, AugmentType type) {
        return dynamic_cast<const LevelRecordingAugment*>(spawn.Augment(type));
    }

    int collectionChanges = 0;
};

TEST_F(AugmentSpawning, AWeaponWithOnlyEmptyAndClosedSlotsSpawnsNothingAndTellsNothing) {
    WeaponDataController::I()->EquipAugment(1, AugmentType::None);
    HeroController& hero = CreateHero();
    EXPECT_TRUE(Spawned(hero).KeysCollection().empty());
    // A start that spawns nothing publishes no change either, not even one for an empty list.
    EXPECT_EQ(collectionChanges, 0);
}

TEST_F(AugmentSpawning, SlotsSpawnAtTheirWeaponryLevelAtLeastOneInSlotOrder) {
    SetWeaponryLevel(AugmentType::Penetrate, 1);
    SetWeaponryLevel(AugmentType::Shield, 7);
    WeaponDataController& weapons = *WeaponDataController::I();
    weapons.EquipAugment(0, AugmentType::Shield);
    weapons.EquipAugment(1, AugmentType::None);
    // Ricochet was never given a weaponry level, yet an equipped slot still spawns it, with its
    // level raised from 0 to 1.
    weapons.EquipAugment(2, AugmentType::Ricochet); // locked: weaponry level 0
    weapons.EquipAugment(3, AugmentType::Penetrate);
    weapons.EquipAugment(4, AugmentType::Knuckles); // no template
    HeroController& hero = CreateHero();
    AugmentsSpawnControl& spawn = Spawned(hero);
    // The empty slot and the one without a template are passed over and the rest keep slot order.
    // That order differs from the order of kTemplated, so it cannot come from the table.
    ASSERT_EQ(spawn.KeysCollection(),
              std::vector<AugmentType>({AugmentType::Shield, AugmentType::Ricochet, AugmentType::Penetrate}));
    struct Row {
        AugmentType type;
        int level;
    };
    for (const Row row :
         {Row{AugmentType::Shield, 7}, Row{AugmentType::Ricochet, 1}, Row{AugmentType::Penetrate, 1}}) {
        const LevelRecordingAugment* const power = Power(spawn, row.type);
        ASSERT_NE(power, nullptr);
        // Exactly one entry: the level is applied once, not first at 1 and then again at the
        // weaponry level.
        EXPECT_EQ(power->levels, std::vector<int>({row.level})) << static_cast<int>(row.type);
        EXPECT_EQ(power->activations, 1) << "the use loop started with the hero";
    }
    // One change for each augment that spawned, and none for the two slots that gave nothing.
    EXPECT_EQ(collectionChanges, 3);
}

TEST_F(AugmentSpawning, APickJoinsOnceAtItsWeaponryLevelAndTheQueryAnswersAFreshList) {
    SetWeaponryLevel(AugmentType::Magnet, 4);
    WeaponDataController::I()->EquipAugment(0, AugmentType::Ricochet);
    HeroController& hero = CreateHero();
    AugmentsSpawnControl& spawn = Spawned(hero);
    // The slot's Ricochet has already published its change, so the picks are measured from here.
    const int changesAtStart = collectionChanges;

    PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Ricochet));
    EXPECT_EQ(Power(spawn, AugmentType::Ricochet)->activations, 1) << "a pick of one in the run is ignored";
    // Picked twice to show that the second pick neither applies a level, nor activates again, nor
    // publishes a change.
    for (int pick = 0; pick < 2; ++pick) {
        PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Magnet));
    }
    const LevelRecordingAugment* const magnet = Power(spawn, AugmentType::Magnet);
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->levels, std::vector<int>({4}));
    EXPECT_EQ(magnet->activations, 1) << "activated at once, and only once";
    EXPECT_EQ(collectionChanges, changesAtStart + 1);

    std::vector<AugmentType> answered;
    PubSubService::Publish(GetActiveAugmentsCollectionEvent(
        [&answered](const std::vector<AugmentType>& types) { answered = types; }));
    // The slot's augment comes first and the pick is added after it.
    EXPECT_EQ(answered, std::vector<AugmentType>({AugmentType::Ricochet, AugmentType::Magnet}));
    // Emptying the answer leaves the run's own two augments in place, so a listener may change the
    // list it receives.
    answered.clear();
    EXPECT_EQ(spawn.KeysCollection().size(), 2u);
}

TEST_F(AugmentSpawning, TestModeSpawnsEveryTemplatedAugmentAtALevelFromOneToFive) {
    // Published before the hero exists, since the mode is looked up when the augments spawn. No
    // slot is equipped here: the table alone decides what appears.
    PubSubService::Publish(ChangeAugmentTestStateEvent(true));
    HeroController& hero = CreateHero();
    AugmentsSpawnControl& spawn = Spawned(hero);
    EXPECT_EQ(spawn.KeysCollection().size(), std::size(kTemplated));
    for (const AugmentType type : kTemplated) {
        const LevelRecordingAugment* const power = Power(spawn, type);
        ASSERT_NE(power, nullptr);
        ASSERT_EQ(power->levels.size(), 1u);
        // Only the range from 1 to 5 is promised, so no exact level may be expected here.
        EXPECT_GE(power->levels.front(), 1);
        EXPECT_LE(power->levels.front(), 5);
    }
    EXPECT_TRUE(ServicesContainer::GetService<AugmentsGameConnectionsService>()->TestModeActive())
        << "kept for the next run";
}

TEST_F(AugmentSpawning, TheConnectionsServiceHoldsNoHeroOnceItIsDestroyed) {
    HeroController& hero = CreateHero();
    // The service outlives the hero, so this reference stays good after the destroy, while hero
    // must not be used again.
    const AugmentsGameConnectionsService& connections =
        *ServicesContainer::GetService<AugmentsGameConnectionsService>();
    EXPECT_EQ(connections.ActiveHeroController(), &hero);
    World().Destroy(hero.GetGameObject());
    Advance(0.02);
    // All three lookups must be cleared together, or an augment asking through the service would
    // reach into a destroyed hero.
    EXPECT_EQ(connections.ActiveHeroController(), nullptr);
    EXPECT_EQ(connections.PlayerStatsController(), nullptr);
    EXPECT_EQ(connections.AttachedHeroDamageable(), nullptr);
    // Letting go of the old hero must not stop the service from taking up the next one.
    HeroController& next = CreateHero();
    EXPECT_EQ(connections.ActiveHeroController(), &next);
}

TEST_F(AugmentSpawning, TheBaseDamageIsTheFirstWeaponsOrSixtyWithoutOne) {
    // No hero at all gives the same fallback of 60 as a hero whose weapon collection has been
    // emptied, which is checked at the end.
    EXPECT_EQ(AugmentRules::AugmentBaseDamage(nullptr), 60);
    HeroController& hero = CreateHero();
    ASSERT_GT(hero.WeaponsContainer().Count(), 0);
    // 37 differs from the fallback of 60, so the two sources cannot be confused.
    hero.WeaponsContainer().Item(0)->ChangeWeaponData(37, false, 0);
    EXPECT_EQ(AugmentRules::AugmentBaseDamage(&hero), 37);
    hero.WeaponsContainer().ClearCollection();
    EXPECT_EQ(AugmentRules::AugmentBaseDamage(&hero), 60);
}

TEST(AugmentRulesTest, ALevelOutsideTheListHasNoUnitAndAProcNeedsADrawAtMostTheChance) {
    const std::vector<int> units = {10, 20, 30};
    // Levels count from 1, so for three units 1 reads the first and 3 the last. 0, -1 and 4 fall
    // outside and give null, not the nearest unit.
    for (const int level : {0, -1, 4}) {
        EXPECT_EQ(AugmentRules::LevelUnit(units, level), nullptr) << level;
    }
    EXPECT_EQ(*AugmentRules::LevelUnit(units, 1), 10);
    EXPECT_EQ(*AugmentRules::LevelUnit(units, 3), 30);

    struct Draw {
        float draw;
        float chance;
        bool procs;
    };
    // The comparison includes equality: 0.5 against 0.5 procs and 0.51 does not. It follows that a
    // draw of exactly 0 procs even at a chance of 0, and that a chance above 1 simply always
    // procs.
    for (const Draw d : {Draw{0.0f, 0.0f, true}, Draw{1.0f, 1.0f, true}, Draw{1.0f, 0.99f, false},
                         Draw{0.5f, 0.5f, true}, Draw{0.51f, 0.5f, false}, Draw{1.0f, 2.0f, true}}) {
        EXPECT_EQ(AugmentRules::ChanceProcs(d.draw, d.chance), d.procs) << d.draw << " vs " << d.chance;
    }
}

} // namespace
