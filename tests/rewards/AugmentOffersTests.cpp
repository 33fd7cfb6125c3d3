/*
 * Drives a level-up run through its augment counter and checks what it offers, what a rise sets
 * off and when a recipe earns its fatality. Recipes are configured before StartRun, because the
 * run draws on them; RaiseTo then lifts augments out of the pool until a known remainder is left.
 * The order of drawn offers is not fixed, so the tests merge repeated draws or compare sets, and
 * check positions only where the order is a rule. The inherited lists activated and fatalities
 * record what the run announces.
 */
#include "rewards/LevelUpRun.h"

#include "data/locations/LocationsDataService.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/GameObject.h"
#include "rewards/AugmentIncrementsHandler.h"
#include "weapons/IOnAugmentIncrement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace vexium;
using levelup_test::LevelUpRun;
using levelup_test::Recipes;
using levelup_test::SynergyMap;

namespace {

constexpr AugmentType Ricochet = AugmentType::Ricochet;
constexpr AugmentType DoubleWeapon = AugmentType::DoubleWeapon;
constexpr AugmentType AirStrike = AugmentType::AirStrike;
constexpr AugmentType BoneBreaker = AugmentType::BoneBreaker;

// Told of every rise, in order.
class IncrementJournal : public engine::Component, public IOnAugmentIncrement {
public:
    void OnAugmentIncrement(AugmentType augmentType, int level) override {
        told.emplace_back(augmentType, level);
    }
    // One pair for each call, the augment and the level passed with it. Nothing filters or clears
    // the list, so a duplicate or a swapped order shows up when the whole vector is compared.
    std::vector<std::pair<AugmentType, int>> told;
};

class AugmentOffersTest : public LevelUpRun {
protected:
    // Recipe 0 opens in location 0, recipe 1 in location 1.
    void TwoRecipes() {
        Craft().SetConfigs(Recipes({{Ricochet, DoubleWeapon, AirStrike, BoneBreaker}, LaterRecipe()}),
                           SynergyMap());
    }
    // Both the setup and the expectations read this list, so the recipe that is held back and the
    // augments checked for it cannot drift apart.
    static std::vector<AugmentType> LaterRecipe() {
        return {AugmentType::ExplodingEnemy, AugmentType::Waiver, AugmentType::FireDamage,
                AugmentType::IceRounds};
    }
    static bool Contains(const std::vector<AugmentType>& list, AugmentType type) {
        return std::find(list.begin(), list.end(), type) != list.end();
    }
    // Takes every augment outside keep to the top level, where it is no longer offered. What is
    // left in the pool is then exactly keep, which makes the later draws predictable.
    void RaiseAllBut(const std::vector<AugmentType>& keep) {
        for (const AugmentType augment : AugmentCounterForCraft::AllCorrectAugmentTypes()) {
            if (!Contains(keep, augment)) {
                RaiseTo(augment, AugmentCounterForCraft::MaxAugmentLevel);
            }
        }
    }
};

TEST_F(AugmentOffersTest, EquippedAugmentsJoinEveryRunAtLevelOneAndTheListenersHearIt) {
    // Slots 0 and 1 fix the order expected below: Headshot is announced before Magnet. Both have
    // to be equipped before StartRun, which is what turns them into levels.
    WeaponDataController::I()->EquipAugment(0, AugmentType::Headshot);
    WeaponDataController::I()->EquipAugment(1, AugmentType::Magnet);
    // A listener in the gameplay scene, made before the run starts.
    IncrementJournal& journal = World()
                                    .CreateGameObject("Journal", &session_->Manager().GetTransform())
                                    .AddComponent<IncrementJournal>();
    // Drops whatever was recorded during setup, so the comparison covers StartRun alone.
    activated.clear();
    StartRun();
    EXPECT_EQ(activated, (std::vector<AugmentType>{AugmentType::Headshot, AugmentType::Magnet}));
    EXPECT_EQ(journal.told, (std::vector<std::pair<AugmentType, int>>{{AugmentType::Headshot, 1},
                                                                      {AugmentType::Magnet, 1}}));
    // Goes through the full list and not just the two equipped augments, so a stray rise anywhere
    // else fails as well.
    for (const AugmentType augment : AugmentCounterForCraft::AllCorrectAugmentTypes()) {
        const bool equipped = augment == AugmentType::Headshot || augment == AugmentType::Magnet;
        EXPECT_EQ(Counter().GetAugmentLevel(augment), equipped ? 1 : 0) << EnumExtensions::NameOf(augment);
    }
    // Reading a level changes nothing.
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Headshot), 1);
    EXPECT_EQ(activated.size(), 2u);
}

TEST_F(AugmentOffersTest, RecipesOfLaterLocationsAreHeldBackUntilTheirLocation) {
    TwoRecipes();
    StartRun();
    // One call shows only three augments, so many draws are merged into a set. Sixty draws give
    // 180 picks for a pool of 16 (20 augments less the four held back), enough for each to turn
    // up.
    std::set<AugmentType> offered;
    for (int i = 0; i < 60; ++i) {
        for (const AugmentType augment : Counter().GetAugmentsForCraft()) {
            offered.insert(augment);
        }
    }
    for (const AugmentType locked : LaterRecipe()) {
        EXPECT_FALSE(offered.contains(locked)) << EnumExtensions::NameOf(locked);
    }
    EXPECT_EQ(offered.size(), 16u) << "every augment but the four of the later recipe";

    // The location changes in the middle of the run, with no restart; the counter has to look at
    // the active location on each draw for the four locked augments to appear.
    ServicesContainer::GetService<LocationsDataService>()->SubmitActiveLocation(1);
    offered.clear();
    // More draws than before, because the pool has grown from 16 to 20 and each augment must be
    // seen at least once.
    for (int i = 0; i < 80; ++i) {
        for (const AugmentType augment : Counter().GetAugmentsForCraft()) {
            offered.insert(augment);
        }
    }
    EXPECT_EQ(offered.size(), 20u);
}

TEST_F(AugmentOffersTest, OffersAreToppedUpFromElsewhereThenPaddedWithHeal) {
    TwoRecipes();
    StartRun();
    // Two left in the location's pool, one more below 3 only in the later recipe.
    RaiseAllBut({Ricochet, DoubleWeapon, AugmentType::Waiver});
    // Repeated because the first two offers may swap places from draw to draw. The augment
    // borrowed from the later recipe must come third each time, after the location's own pool is
    // used up.
    for (int i = 0; i < 10; ++i) {
        const std::vector<AugmentType> offers = Counter().GetAugmentsForCraft();
        ASSERT_EQ(offers.size(), 3u);
        EXPECT_EQ(std::set<AugmentType>(offers.begin(), offers.begin() + 2),
                  (std::set<AugmentType>{Ricochet, DoubleWeapon}));
        EXPECT_EQ(offers[2], AugmentType::Waiver);
    }
    // Only Ricochet stays below the top level after these two rises, so the list is one augment
    // and two None entries. None is the heal option.
    RaiseTo(AugmentType::Waiver, AugmentCounterForCraft::MaxAugmentLevel);
    RaiseTo(DoubleWeapon, AugmentCounterForCraft::MaxAugmentLevel);
    EXPECT_EQ(Counter().GetAugmentsForCraft(),
              (std::vector<AugmentType>{Ricochet, AugmentType::None, AugmentType::None}));
    // With nothing left to raise the list still has three entries, all None, rather than coming
    // back empty.
    RaiseTo(Ricochet, AugmentCounterForCraft::MaxAugmentLevel);
    EXPECT_EQ(Counter().GetAugmentsForCraft(),
              (std::vector<AugmentType>{AugmentType::None, AugmentType::None, AugmentType::None}));
}

TEST_F(AugmentOffersTest, AskingForMoreOffersGivesMoreWhileThePoolHoldsThem) {
    // With no recipes nothing is held back for a later location, so Waiver counts as part of the
    // ordinary pool here.
    Craft().SetConfigs(Recipes({}), SynergyMap());
    StartRun();
    RaiseAllBut({Ricochet, DoubleWeapon, AirStrike, BoneBreaker, AugmentType::Waiver, AugmentType::Knuckles});
    // Six augments remain and five are asked for, so no padding is needed. The set built from the
    // result has to keep all five, which rules out duplicates.
    const std::vector<AugmentType> five = Counter().GetAugmentsForCraft(5);
    EXPECT_EQ(five.size(), 5u);
    EXPECT_EQ(std::set<AugmentType>(five.begin(), five.end()).size(), 5u);
    // These four rises cut the pool from six to two: Ricochet and DoubleWeapon.
    RaiseTo(AirStrike, 3);
    RaiseTo(BoneBreaker, 3);
    RaiseTo(AugmentType::Waiver, 3);
    RaiseTo(AugmentType::Knuckles, 3);
    // Padding stops at three entries, not at the number asked for: two augments plus one None make
    // 3, although 5 were requested. A caller has to go by the size of the list.
    const std::vector<AugmentType> padded = Counter().GetAugmentsForCraft(5);
    ASSERT_EQ(padded.size(), 3u);
    EXPECT_EQ(std::set<AugmentType>(padded.begin(), padded.begin() + 2),
              (std::set<AugmentType>{Ricochet, DoubleWeapon}));
    EXPECT_EQ(padded[2], AugmentType::None);
}

TEST_F(AugmentOffersTest, TheRiseThatBringsARecipesLastAugmentToThreeEarnsItsFatalityOnce) {
    TwoRecipes();
    StartRun();
    RaiseTo(Ricochet, 3);
    RaiseTo(DoubleWeapon, 3);
    RaiseTo(AirStrike, 3);
    // Stops one rise short, so that the next call is the one that completes recipe 0 and its
    // return value can be checked directly.
    RaiseTo(BoneBreaker, 2);
    EXPECT_TRUE(fatalities.empty());
    EXPECT_TRUE(Counter().IncrementAugmentAndCheckFatality(BoneBreaker));
    EXPECT_EQ(fatalities, std::vector<FatalityType>{FatalityType::Destruction});
    // An augment of no recipe, and the other recipe with one augment short, earn nothing.
    RaiseTo(AugmentType::Shield, 2);
    // Shield goes from 2 to 3 here. Reaching three is not enough by itself; the augment has to be
    // the last one missing from a recipe.
    EXPECT_FALSE(Counter().IncrementAugmentAndCheckFatality(AugmentType::Shield));
    for (const AugmentType augment : LaterRecipe()) {
        // Three of the later recipe's augments reach 3 and IceRounds stops at 2, so recipe 1 stays
        // incomplete and the count of fatalities stays at 1.
        RaiseTo(augment, augment == AugmentType::IceRounds ? 2 : 3);
    }
    EXPECT_EQ(fatalities.size(), 1u);
    EXPECT_EQ(Craft().GetFullFatalities().at(0).IsGained, true);
    EXPECT_EQ(Craft().GetFullFatalities().at(1).IsGained, false);
}

TEST_F(AugmentOffersTest, TheHealOptionRaisesNoLevelTellsNoListenerAndEarnsNothing) {
    TwoRecipes();
    StartRun();
    const std::size_t listeners =
        World().FindObjectsOfType<AugmentIncrementsHandler>(true).front()->ListenerCount();
    // Shows that the handler already has listeners in this run, so the silence checked below does
    // not come from an empty list.
    EXPECT_GT(listeners, 0u);
    IncrementJournal& journal = World()
                                    .CreateGameObject("Journal", &session_->Manager().GetTransform())
                                    .AddComponent<IncrementJournal>();
    // The journal was added after the run began, so the handler has to search again to find it.
    // Without this call the journal would stay empty whatever the heal option did.
    World().FindObjectsOfType<AugmentIncrementsHandler>(true).front()->FindIOnAugmentIncrement();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Counter().IncrementAugmentAndCheckFatality(AugmentType::None));
    }
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::None), 0);
    EXPECT_TRUE(journal.told.empty());
    EXPECT_TRUE(fatalities.empty());
}

TEST_F(AugmentOffersTest, ALuckyCaseBoardHasItsPrizesInTheirCellsAndFillersElsewhere) {
    Craft().SetConfigs(Recipes({}), SynergyMap());
    StartRun();
    // Four augments stay below the top level: enough for the three prizes asked for first, and the
    // limit for the later request for six.
    RaiseAllBut({Ricochet, DoubleWeapon, AirStrike, BoneBreaker});
    const AugmentsForLuckyCase board = Counter().GetAugmentsForLuckyCase(3);
    ASSERT_EQ(board.Augments.size(), 16u);
    ASSERT_EQ(board.ValidIndexes.size(), 3u);
    std::set<AugmentType> prizes;
    // ValidIndexes holds positions on the board, not augments. The range is asserted before the
    // lookup because a failed ASSERT ends the test before a bad cell can index outside the vector.
    for (const int cell : board.ValidIndexes) {
        ASSERT_GE(cell, 0);
        ASSERT_LT(cell, 16);
        prizes.insert(board.Augments[static_cast<std::size_t>(cell)]);
    }
    // Three cells that give three different set entries mean no prize is repeated.
    EXPECT_EQ(prizes.size(), 3u);
    for (const AugmentType prize : prizes) {
        EXPECT_LT(Counter().GetAugmentLevel(prize), 3);
    }
    // Asking for more prizes than are left gives what there is.
    EXPECT_EQ(Counter().GetAugmentsForLuckyCase(6).ValidIndexes.size(), 4u);
}

} // namespace
