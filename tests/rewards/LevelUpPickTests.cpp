/*
 * Plays the level-up pick in a booted game. LevelUp tells the screen how many picks are due, a
 * short wait later the view shows its offers and stops the run, and each Pick raises an augment or
 * heals until none is due and time goes on. Later level-ups join the picks already due, the hero's
 * death holds them back until the revive, and the end of the run drops them. Advance carries the
 * waits, so its figures sit just before or just after each delay.
 */
#include "rewards/LevelUpRun.h"

#include "data/augments/AugmentsDataController.h"
#include "data/augments/ShopCardSO.h"
#include "data/augments/StatsByAugmentSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "rewards/BossBarController.h"
#include "rewards/FatalityImageAndName.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using levelup_test::LevelUpRun;
using levelup_test::Recipes;
using levelup_test::SynergyMap;

namespace {

class LevelUpPickTest : public LevelUpRun {
protected:
    void SetUp() override {
        // The base boots the game first, since the services and controllers below belong to it;
        // the run starts last, so that it begins with these tables.
        LevelUpRun::SetUp();
        // One recipe of four, open in every location; a card for Ricochet only.
        Craft().SetConfigs(Recipes({{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike,
                                     AugmentType::BoneBreaker}}),
                           SynergyMap());
        // Two figures that a Ricochet pick must add to the run's stats, so the tests can see that
        // the card was applied.
        ShopCardSO card;
        card.weaponAttackDamage = 10.0f;
        card.xpDrop = 4.0f;
        AugmentsDataController::I()->SetStatsByAugment(
            std::make_shared<const StatsByAugmentSO>(StatsByAugmentSO::CardsTable(
                {{AugmentType::Ricochet, std::make_shared<const ShopCardSO>(card)}})));
        StartRun();
    }

    void LevelUp(int levels) { Screen().ShowInGameShop(nullptr, levels); }
    // Asks for the whole hierarchy, because the view can be active itself under a parent that is
    // switched off.
    bool Shown() { return View().GetGameObject().ActiveInHierarchy(); }
    bool Pick() { return engine::ClickButton(World(), "SubmitAugmentButton"); }
    std::size_t Appeared() { return log_.Count("_level_up_"); }
    // Leaves one augment below 3, so that it is the first offer, then Heal.
    void LeaveOnly(AugmentType augment) {
        // An augment at level 3 is no longer offered, and Heal fills the places left empty. This
        // also brings the other parts of the recipe to 3, so the augment left over decides whether
        // it is completed.
        for (const AugmentType other : AugmentCounterForCraft::AllCorrectAugmentTypes()) {
            if (other != augment) {
                RaiseTo(other, 3);
            }
        }
    }
};

TEST_F(LevelUpPickTest, TwoLevelsGiveTwoPicksWhileTheRunStandsStill) {
    LevelUp(2);
    // The offers open 0.3 s after the level-up: 0.25 s is too early, and the 0.1 s below takes it
    // past.
    Advance(0.25);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TimeScale(), 1.0f);
    Advance(0.1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_TRUE(log_.Contains("location_0_level_up_1_appeared"));
    const AugmentType first = Offers().front();
    // The first offer is selected and its texts are shown.
    EXPECT_EQ(Buttons().SelectedType(), first);

    ASSERT_TRUE(Pick());
    // The pick counts at once, but input stays blocked while it is applied; 0.75 s outlasts that
    // moment.
    EXPECT_TRUE(Blocker().IsBlocking());
    EXPECT_EQ(Counter().GetAugmentLevel(first), 1);
    Advance(0.75);
    EXPECT_FALSE(Blocker().IsBlocking());
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(log_.Contains("location_0_level_up_2_appeared"));

    ASSERT_TRUE(Pick());
    Advance(0.75);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Appeared(), 2u);
}

TEST_F(LevelUpPickTest, LevelUpsCloseTogetherOrWhileThePickIsOpenAddTheirPicksToOnePause) {
    LevelUp(1);
    Advance(0.2);
    LevelUp(1);
    // 0.4 s after the first level-up but only 0.2 s after the second, which restarted the wait.
    Advance(0.2);
    EXPECT_FALSE(Shown()) << "the opening waits 0.3 s after the latest level-up";
    Advance(0.15);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(View().TimesToUpgrade(), 2);
    // The open view takes the two new picks on top of its two, without a second pause.
    LevelUp(2);
    EXPECT_EQ(View().TimesToUpgrade(), 4);
    for (int pick = 0; pick < 4; ++pick) {
        EXPECT_EQ(TimeScale(), 0.0f);
        ASSERT_TRUE(Pick()) << pick;
        Advance(0.75);
    }
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TimeScale(), 1.0f) << "one pause step taken, one given back";
    EXPECT_EQ(Appeared(), 4u);
}

TEST_F(LevelUpPickTest, APickAddsItsCardToTheRunAndTheHealOptionHealsAndEndsTheBarEffect) {
    LeaveOnly(AugmentType::Ricochet);
    LevelUp(2);
    Advance(0.35);
    // None is the Heal option, here filling two of the three places.
    ASSERT_EQ(Offers(),
              (std::vector<AugmentType>{AugmentType::Ricochet, AugmentType::None, AugmentType::None}));
    ASSERT_TRUE(Pick());
    EXPECT_EQ(Stats().weaponAttackDamage, 10.0f);
    EXPECT_EQ(Stats().xpDrop, 4.0f);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Ricochet), 1);
    Advance(0.75);

    // The Heal option: chosen, picked, for a hero 60 below its maximum.
    HeroDamageable& hero = *session_->Manager().Hero()->AttachedHeroDamageable();
    // The check below expects the whole HealAmount, so the gap to the maximum must be at least
    // that large.
    hero.HP().SetValue(hero.HP().MaxValue() - 60);
    const float damage = Stats().weaponAttackDamage;
    // Fills the bar so that its full effect is on before the pick that has to end it.
    Bar().RaiseRewardXpEvent(nullptr, 1000.0f);
    ASSERT_TRUE(Bar().GetTransform().Find("LevelBarParts/LevelBarFull")->GetGameObject().ActiveSelf());
    ASSERT_TRUE(engine::ClickButton(World(), "AugmentButton1"));
    EXPECT_EQ(Buttons().SelectedType(), AugmentType::None);
    ASSERT_TRUE(Pick());
    // Heal has no card, so the stats stay as they were, and it gains no run level either.
    EXPECT_EQ(Stats().weaponAttackDamage, damage);
    EXPECT_EQ(hero.HP().Value(), hero.HP().MaxValue() - 60 + AugmentButtons::HealAmount);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::None), 0);
    EXPECT_FALSE(Bar().GetTransform().Find("LevelBarParts/LevelBarFull")->GetGameObject().ActiveSelf())
        << "the bar-full effect ends with the pick";
    Advance(0.75);
    // Ricochet is only at level 1, so the recipe stays incomplete although its other three
    // augments are at 3.
    EXPECT_TRUE(fatalities.empty());
    EXPECT_TRUE(log_.Contains("Level-up pick: Heal"));
}

TEST_F(LevelUpPickTest, ThePickThatCompletesARecipeShowsTheFatalityBeforeTheNextOffers) {
    LeaveOnly(AugmentType::BoneBreaker);
    // One level short of 3, so the next pick completes the recipe.
    RaiseTo(AugmentType::BoneBreaker, 2);
    FatalityImageAndName& picture = Find<FatalityImageAndName>();
    LevelUp(2);
    Advance(0.35);
    ASSERT_EQ(Offers().front(), AugmentType::BoneBreaker);
    EXPECT_TRUE(picture.Darkened());
    ASSERT_TRUE(Pick());
    // The fatality is announced within the pick itself; only its picture comes later.
    EXPECT_EQ(fatalities, std::vector<FatalityType>{FatalityType::Destruction});
    Advance(0.75);
    EXPECT_FALSE(picture.Darkened()) << "the fatality lights up after the pick's moment";
    EXPECT_EQ(View().TimesToUpgrade(), 2) << "its animation plays before the next offers";
    // By now 1.6 s have passed since the pick. The picture is dark again and only now has the
    // number of picks gone down.
    Advance(0.85);
    EXPECT_TRUE(picture.Darkened());
    EXPECT_EQ(View().TimesToUpgrade(), 1);
    // Every augment is at level 3, so nothing but Heal is left to offer.
    EXPECT_EQ(Offers(), (std::vector<AugmentType>{AugmentType::None, AugmentType::None, AugmentType::None}));
}

TEST_F(LevelUpPickTest, APickDueAfterTheHeroDiedWaitsForTheRevive) {
    LevelUp(2);
    // Less than the opening's 0.3 s, so the hero dies while the pick is still waiting to open.
    Advance(0.1);
    GameManager::HeroDied("test");
    // Past the opening's wait and the death's delay: the revive offer is up.
    Advance(2.5);
    EXPECT_FALSE(Shown()) << "the pick must not cover the revive offer";
    // Both picks are kept by the screen, not lost or opened.
    EXPECT_EQ(Screen().PicksWaitingForRevive(), 2);
    GameManager::PlayerRevived();
    Advance(0.25);
    EXPECT_FALSE(Shown()) << "the revived hero gets the same short wait";
    Advance(0.1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(View().TimesToUpgrade(), 2);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Screen().PicksWaitingForRevive(), 0);
}

TEST_F(LevelUpPickTest, APickDueAtTheEndOfARunIsDroppedWithTheRun) {
    LevelUp(1);
    Advance(0.1);
    GameManager::HeroDied("test");
    Advance(2.5);
    ASSERT_EQ(Screen().PicksWaitingForRevive(), 1);
    // Clearing the run must empty the waiting picks at once, before any time passes.
    session_->Manager().ClearScene(false, false, false);
    EXPECT_EQ(Screen().PicksWaitingForRevive(), 0);
    StartRun();
    // Longer than the opening's wait, so a pick carried over would have shown by now.
    Advance(0.5);
    EXPECT_FALSE(Shown()) << "the next run starts with no pick due";
    EXPECT_FALSE(log_.Contains("location_0_level_up_"));
}

TEST_F(LevelUpPickTest, ARunClearedWhileAPickIsAppliedGivesBackTheBlockerAndThePause) {
    LevelUp(1);
    Advance(0.35);
    ASSERT_TRUE(Pick());
    // The run is cleared in the middle of a pick, while the blocker and the pause are both still
    // held.
    ASSERT_TRUE(Blocker().IsBlocking());
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_FALSE(Blocker().IsBlocking());
    EXPECT_FALSE(View().IsOpen());
    EXPECT_EQ(TimeScale(), 1.0f);
    // The next run counts its level-ups from 1 again.
    StartRun();
    LevelUp(1);
    Advance(0.35);
    EXPECT_EQ(View().LevelCounter(), 1);
    // The log spans both runs, so the line for level 1 appears once for each.
    EXPECT_EQ(log_.Count("location_0_level_up_1_appeared"), 2u);
}

TEST_F(LevelUpPickTest, TheBossBarHidesTheLevelBarsTwoPartsWhileTheBarGoesOnCounting) {
    BossBarController& bossBar = Find<BossBarController>();
    engine::Transform& bar = Bar().GetTransform();
    engine::GameObject& parts = bar.Find("LevelBarParts")->GetGameObject();
    engine::GameObject& badge = bar.Find("LevelBadge")->GetGameObject();
    ASSERT_TRUE(parts.ActiveInHierarchy());

    // A first value above 0 puts the boss bar up; the 0 further down takes it away again.
    bossBar.UpdateBossBar(nullptr, {50.0f, 200.0f});
    EXPECT_FALSE(parts.ActiveSelf());
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_TRUE(Bar().GetGameObject().ActiveInHierarchy()) << "the bar's controller stays awake";
    // CurrentXp falls back when a level is completed, so this comparison needs a gain too small to
    // complete one.
    const float before = Bar().CurrentXp();
    Bar().RaiseRewardXpEvent(nullptr, 1.0f);
    Advance(0.5);
    EXPECT_GT(Bar().CurrentXp(), before) << "experience gathered under the boss bar still counts";

    bossBar.UpdateBossBar(nullptr, {0.0f, 200.0f});
    EXPECT_TRUE(parts.ActiveSelf());
    EXPECT_TRUE(badge.ActiveSelf());
}

} // namespace
