// The fatalities of a run: the recipe lookups, a completed recipe's fatality joining once, the
// requests the spawning ignores, the test mode, the use loop and the end of the run.

#include "rewards/LevelUpRun.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/GameManager.h"
#include "hero/ChangeAugmentTestStateEvent.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentBase.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/fatalities/ActiveFatalitiesCollectionChangedEvent.h"
#include "powers/fatalities/FatalitiesControl.h"
#include "powers/fatalities/FatalitiesControlService.h"
#include "powers/fatalities/FatalitiesSpawnControl.h"
#include "powers/model/FatalitiesSpawnService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace vexium;
using levelup_test::LevelUpRun;
using levelup_test::Recipes;
using levelup_test::SynergyMap;
using levelup_test::SynergyOf;

namespace {

// Takes fatalities from recipe to use with test fatalities that count the calls they get. SetUp
// registers their templates and gives one table of recipes to both the lookup by augment and the
// lookup by synergy. Raising a recipe's four augments to the top level adds its fatality; the
// spawning then initializes and activates it under the hero, and the use loop calls it once it is
// ready. The tests read the outcome from the spawning's keys, the call counters and the recorded
// collection events, and SetUp has to finish before a run starts.
constexpr AugmentType Ricochet = AugmentType::Ricochet;
constexpr AugmentType DoubleWeapon = AugmentType::DoubleWeapon;
constexpr AugmentType AirStrike = AugmentType::AirStrike;
constexpr AugmentType BoneBreaker = AugmentType::BoneBreaker;

// A fatality that records what the run does to it, and is ready when told.
class RecordingFatality : public AugmentBase {
public:
    void InitializeAugment() override { ++initializations; }
    void UpdateAugment(int /*augmentLevel*/, bool /*containsSynergy*/) override { ++updates; }
    void ActivateAugment() override { ++activations; }
    void DeactivateAugment() override { ++deactivations; }
    bool IsAugmentReady() override { return ready; }
    // The callback is kept and not called, so the fatality goes on holding the loop's slot until a
    // test calls pending.
    void UseAugment(const std::function<void(bool)>& completeCallback) override {
        ++uses;
        pending = completeCallback;
    }

    int initializations = 0;
    int updates = 0;
    int activations = 0;
    int deactivations = 0;
    int uses = 0;
    // False at first, so the loop leaves a fatality alone until a test makes it ready.
    bool ready = false;
    // Empty until the first use; calling an empty std::function throws std::bad_function_call, so
    // a test checks uses before calling it.
    std::function<void(bool)> pending;
};

// Destruction, Ruination and Supremacy have templates; Rampage has a recipe but no template.
constexpr FatalityType kTemplated[] = {FatalityType::Destruction, FatalityType::Ruination,
                                       FatalityType::Supremacy};

// Holds the recipes, the templates and the event log that the tests share. Its helpers look the
// services and the hero up at each call, so they stay right when a test starts a second run.
class FatalityCore : public LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        using Table = FatalitiesSpawnContainerSo::SpawnDictionary;
        std::vector<Table::KeyValuePair> entries;
        // One template for each type in kTemplated. The build function runs for every instance
        // made from the prefab, so each spawned fatality has counters of its own.
        for (const FatalityType type : kTemplated) {
            entries.emplace_back(type,
                                 std::make_shared<const FatalitySpawnTemplateSo>(
                                     type, engine::Prefab("Recording", [](engine::GameObject& root) {
                                         RecordingFatality& fatality = root.AddComponent<RecordingFatality>();
                                         fatality.SetAugmentUsageType(AugmentUsageType::SingleUse);
                                         // The provider hands the fatality on as a plain
                                         // AugmentBase, which is why Fatality() has to cast it
                                         // back to reach the counters.
                                         root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(fatality);
                                     })));
        }
        ServicesContainer::GetService<FatalitiesSpawnService>()->SetFatalitiesSpawnContainer(
            std::make_shared<const FatalitiesSpawnContainerSo>(Table(std::move(entries))));
        // Destruction's recipe, then Ruination's, which shares Ricochet, then Rampage's.
        const auto recipes = Recipes(
            {{Ricochet, DoubleWeapon, AirStrike, BoneBreaker},
             {Ricochet, AugmentType::Waiver, AugmentType::Knuckles, AugmentType::Shield},
             {AugmentType::IceRounds, AugmentType::Headshot, AugmentType::Magnet, AugmentType::Penetrate}});
        // Both lookups get the same table, so a recipe found by augment and one found by synergy
        // agree. The order of the rows matters: Ricochet stands in the first two, and the first
        // one wins.
        Craft().SetConfigs(recipes, SynergyMap());
        Service().SetFatalitiesAttachedAugmentsConfig(recipes);
        // Adds one entry for each event, so the size of collections tells how often the active
        // list was announced, and an entry tells what it held.
        PubSubService::RegisterListener<ActiveFatalitiesCollectionChangedEvent>(
            token_, [this](const ActiveFatalitiesCollectionChangedEvent& e) {
                collections.push_back(e.ActiveFatalities());
            });
    }

    static FatalitiesControlService& Service() {
        return *ServicesContainer::GetService<FatalitiesControlService>();
    }
    // Dereferences the run's hero, so call it only after StartRun.
    FatalitiesSpawnControl& Spawned() { return *Manager().Hero()->GetComponent<FatalitiesSpawnControl>(); }
    GameManager& Manager() { return *GameManager::I(); }
    // The cast keeps a null as null and also turns a fatality of another class into null, so check
    // the result where the type may be absent.
    RecordingFatality* Fatality(FatalityType type) {
        return dynamic_cast<RecordingFatality*>(Spawned().Fatality(type));
    }
    // Completes Destruction's recipe and no other: Ruination's shares only Ricochet with it and
    // still lacks three augments.
    void CompleteFirstRecipe() {
        for (const AugmentType augment : {Ricochet, DoubleWeapon, AirStrike, BoneBreaker}) {
            RaiseTo(augment, AugmentCounterForCraft::MaxAugmentLevel);
        }
    }

    std::vector<std::vector<FatalityType>> collections;
};

TEST_F(FatalityCore, TheRecipeOfAnAugmentOrASynergyIsTheFirstInTableOrder) {
    struct Case {
        AugmentType augment;
        const char* recipe;
        std::vector<AugmentType> augments;
    };
    const std::vector<AugmentType> first{Ricochet, DoubleWeapon, AirStrike, BoneBreaker};
    // Ricochet is in two recipes and gives the first, Shield is only in the second, and ToxicVenom
    // is in none, which gives a null config and an empty list.
    for (const Case& c : {Case{Ricochet, "Destruction", first},
                          Case{AugmentType::Shield,
                               "Ruination",
                               {Ricochet, AugmentType::Waiver, AugmentType::Knuckles, AugmentType::Shield}},
                          Case{AugmentType::ToxicVenom, nullptr, {}}}) {
        const std::shared_ptr<const FatalityCardsConfigSo> recipe = Craft().GetFatalityConfig(c.augment);
        // Names are compared, with "none" for a null recipe, so a missing recipe fails with a
        // readable message and is never dereferenced.
        EXPECT_EQ(recipe ? EnumExtensions::NameOf(recipe->AttachedFatalityType()) : "none",
                  c.recipe != nullptr ? c.recipe : "none")
            << EnumExtensions::NameOf(c.augment);
        EXPECT_EQ(Craft().GetAugmentsForFatalityCraft(c.augment), c.augments);
    }
    const std::shared_ptr<const FatalityCardsConfigSo> bySynergy =
        Service().GetAttachedFatality(SynergyOf(Ricochet));
    ASSERT_NE(bySynergy, nullptr);
    EXPECT_EQ(bySynergy->AttachedFatalityType(), FatalityType::Destruction);
    EXPECT_EQ(Service().GetAttachedFatality(SynergyOf(AugmentType::ToxicVenom)), nullptr);
    // The lookup just above wrote this line: a synergy without a recipe is logged as well as
    // answered with null.
    EXPECT_TRUE(log_.Contains("<color=red>" + EnumExtensions::NameOf(SynergyOf(AugmentType::ToxicVenom)) +
                              " fatality not found!"));
}

TEST_F(FatalityCore, ACompletedRecipeAddsItsFatalityOnceAndTheSpawningIgnoresRepeatsAndMissingTemplates) {
    StartRun();
    EXPECT_TRUE(Spawned().KeysCollection().empty()) << "a normal run starts without fatalities";
    CompleteFirstRecipe();
    // The whole list is compared, so a second fatality slipping in through the shared Ricochet
    // would fail here.
    ASSERT_EQ(Spawned().KeysCollection(), std::vector<FatalityType>{FatalityType::Destruction});
    RecordingFatality* const destruction = Fatality(FatalityType::Destruction);
    ASSERT_NE(destruction, nullptr);
    EXPECT_EQ(destruction->initializations, 1);
    EXPECT_EQ(destruction->updates, 0) << "a fatality has no level";
    EXPECT_EQ(destruction->activations, 1);
    EXPECT_EQ(collections, (std::vector<std::vector<FatalityType>>{{FatalityType::Destruction}}));
    // Two steps up, because another object stands between the fatality and the hero.
    EXPECT_EQ(&destruction->GetTransform().Parent()->Parent()->GetGameObject(),
              &Manager().Hero()->GetGameObject())
        << "under the hero, so it moves with it";

    // Two requests to ignore, each for its own reason: Destruction is already active, and Rampage
    // has no template to spawn from. Neither may change the keys, activate anything again or
    // announce a new collection.
    PubSubService::Publish(AddActiveFatalityEvent(FatalityType::Destruction));
    PubSubService::Publish(AddActiveFatalityEvent(FatalityType::Rampage));
    EXPECT_EQ(Spawned().KeysCollection(), std::vector<FatalityType>{FatalityType::Destruction});
    EXPECT_EQ(destruction->activations, 1);
    EXPECT_EQ(collections.size(), 1u);
}

TEST_F(FatalityCore, TheLoopFiresReadySingleUseFatalitiesOneAtATime) {
    StartRun();
    CompleteFirstRecipe();
    // Asked for directly, since no recipe in the table leads to Supremacy.
    PubSubService::Publish(AddActiveFatalityEvent(FatalityType::Supremacy));
    RecordingFatality& destruction = *Fatality(FatalityType::Destruction);
    RecordingFatality& supremacy = *Fatality(FatalityType::Supremacy);
    // Both are made ready before time moves, so they compete for one slot and Destruction, which
    // joined first, gets it.
    destruction.ready = true;
    supremacy.ready = true;
    Advance(0.1);
    EXPECT_EQ(destruction.uses, 1);
    EXPECT_EQ(supremacy.uses, 0) << "the slot is taken until the first calls back";
    // Made unready before its callback frees the slot; otherwise it could compete with Supremacy
    // for the next use.
    destruction.ready = false;
    destruction.pending(true);
    Advance(0.05);
    EXPECT_EQ(supremacy.uses, 1);
}

TEST_F(FatalityCore, TestModeSpawnsEveryTemplatedFatalityAndTheEndOfTheRunForgetsThem) {
    // Published before the run starts, because the fatalities of the test mode are spawned at the
    // start.
    PubSubService::Publish(ChangeAugmentTestStateEvent(true));
    StartRun();
    const std::vector<FatalityType> all(std::begin(kTemplated), std::end(kTemplated));
    // Compares the order too: the fatalities come in the order of the template table.
    ASSERT_EQ(Spawned().KeysCollection(), all);
    for (const FatalityType type : kTemplated) {
        EXPECT_EQ(Fatality(type)->activations, 1) << "activated when the loop starts";
    }
    EXPECT_EQ(Service().ActiveFatalities(), all);
    CompleteFirstRecipe();
    EXPECT_EQ(Spawned().KeysCollection(), all) << "a recipe completed in test mode adds nothing";
    // Still 1, so completing the recipe did not activate the Destruction that was already there.
    EXPECT_EQ(Fatality(FatalityType::Destruction)->activations, 1);

    Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_TRUE(Service().ActiveFatalities().empty());
    EXPECT_TRUE(Service().AugmentsInUse().empty());

    // The mode is switched off between the runs, so a fatality found in the second run could only
    // be left over from the first.
    PubSubService::Publish(ChangeAugmentTestStateEvent(false));
    StartRun();
    EXPECT_TRUE(Spawned().KeysCollection().empty()) << "the next run starts without fatalities";
}

} // namespace
