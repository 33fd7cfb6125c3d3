/*
 * Plays lucky cases on a started run, from opening to closing. Opening lays out a board and stops
 * game time, the Activate button lights the prize cells one by one, and the Continue button raises
 * the prizes before the case closes and time runs again. Tests choose what can be won by setting
 * augment levels after the run has started and before a case opens, then move through the stages
 * by advancing simulated seconds and clicking buttons by name. The later tests reach the same case
 * through pickups on the ground and check contact, waiting, clean-up at the run's end and the
 * enemies killed on opening.
 */
#include "rewards/LevelUpRun.h"

#include "core/physics/GamePhysicsLayers.h"
#include "core/types/EnemyDeathReasonType.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/UiQueries.h"
#include "hero/HeroController.h"
#include "rewards/BigLuckyCase.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/LootSpawnService.h"
#include "rewards/LuckyCaseAugment.h"
#include "rewards/LuckyCaseAugments.h"
#include "rewards/LuckyTrainCaseControlDroppable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace vexium;
using levelup_test::Recipes;
using levelup_test::SynergyMap;

namespace {

// Seconds from the press of Activate to the Continue button for `prizes` prizes.
double HighlightSeconds(int prizes) {
    // Prizes are lit and then described one after another, so those two parts grow with their
    // number, while the other delays count once. Pass the number of prizes on the board, not the
    // number asked for: the board holds fewer when fewer augments can be raised.
    return BigLuckyCase::HighlightStartDelay +
           prizes * (LuckyCaseAugments::DefaultChooseAugmentDelay + 0.15) +
           BigLuckyCase::AfterHighlightDelay + prizes * LuckyAugmentInfo::ShowSeconds +
           BigLuckyCase::ButtonScaleSeconds + 0.5;
}

class LuckyCaseTest : public levelup_test::LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        // Starts without recipes, so raising augments to their top level completes none. A test
        // that wants recipes sets its own afterwards.
        Craft().SetConfigs(Recipes({}), SynergyMap());
        StartRun();
    }

    BigLuckyCase& Case() { return Find<BigLuckyCase>(); }
    // Gives back whether the click went through. Tests assert it where the press must work and
    // ignore it where they press at the wrong moment on purpose.
    bool Press(const char* button) { return engine::ClickButton(World(), button); }
    // Only these augments stay below run level 3, at the levels given.
    void Leave(const std::vector<std::pair<AugmentType, int>>& left) {
        // An augment at level 3 cannot be won, so what is listed below 3 is the whole pool of
        // prizes. With {Ricochet, 0} and {Waiver, 0}, a case asked for three prizes finds two. An
        // entry listed at 3 is the same as one left out.
        for (const AugmentType augment : AugmentCounterForCraft::AllCorrectAugmentTypes()) {
            const auto kept = std::find_if(left.begin(), left.end(),
                                           [augment](const auto& entry) { return entry.first == augment; });
            RaiseTo(augment, kept == left.end() ? 3 : kept->second);
        }
    }
    std::vector<int> LitCells() {
        std::vector<int> lit;
        const auto& views = Find<LuckyCaseAugments>().Views();
        // Goes through the cells in order, so the result is ascending and can be compared with a
        // sorted list of prize cells.
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i]->Lit()) {
                lit.push_back(static_cast<int>(i));
            }
        }
        return lit;
    }
    // Opens a case and plays it to its Continue button.
    void OpenAndHighlight(int prizes) {
        // A failed assertion here leaves only this helper, not the test that called it. Callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE so that they stop too.
        ASSERT_TRUE(Case().ActivateLuckyCase(prizes));
        Advance(1.2);
        ASSERT_EQ(Case().CurrentStage(), BigLuckyCase::Stage::WaitingForActivate);
        ASSERT_TRUE(Press("ActivateButton"));
        // Takes the count from the board, since it can be below `prizes`, down to zero when
        // nothing is left to win.
        Advance(HighlightSeconds(static_cast<int>(Case().Board().ValidIndexes.size())));
        ASSERT_EQ(Case().CurrentStage(), BigLuckyCase::Stage::WaitingForContinue);
    }
};

TEST_F(LuckyCaseTest, ACaseHoldsTheRunUntilContinueRaisesEveryPrizeAndGivesThePauseBack) {
    Leave({{AugmentType::Ricochet, 0}, {AugmentType::DoubleWeapon, 1}, {AugmentType::AirStrike, 2}});
    // Forgets the activations recorded while the levels were set up, so that the later comparison
    // sees only what the case itself brings into the run.
    activated.clear();
    ASSERT_TRUE(Case().ActivateLuckyCase(3));
    // Game time stands still until the case closes, yet the animations below go on, so they must
    // not depend on the time scale.
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Blocker().IsBlocking());
    EXPECT_FALSE(Case().ActivateLuckyCase(3)) << "one case at a time";

    // The board pops in cell by cell, all of it dark, and waits for Activate.
    Advance(0.1);
    const auto& views = Find<LuckyCaseAugments>().Views();
    ASSERT_EQ(views.size(), 16u);
    // The cells start one after another: after 0.1 seconds the first has begun to grow and the
    // sixteenth is still at zero.
    EXPECT_GT(views.front()->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(views.back()->GetTransform().LocalScale().x, 0.0f);
    Advance(1.1);
    EXPECT_FLOAT_EQ(views.back()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(LitCells().empty());
    // The input block and the stopped time are separate. Input comes back here so that Activate
    // can be pressed, while the game stays paused.
    EXPECT_FALSE(Blocker().IsBlocking());
    EXPECT_EQ(TimeScale(), 0.0f);

    ASSERT_TRUE(Press("ActivateButton"));
    EXPECT_TRUE(Blocker().IsBlocking());
    Advance(HighlightSeconds(3));
    // A sorted copy, because LitCells lists cells by position and the board promises no such
    // order.
    std::vector<int> prizeCells = Case().Board().ValidIndexes;
    std::sort(prizeCells.begin(), prizeCells.end());
    EXPECT_EQ(LitCells(), prizeCells);
    for (const int cell : prizeCells) {
        EXPECT_FLOAT_EQ(views[static_cast<std::size_t>(cell)]->GetTransform().LocalScale().x,
                        LuckyCaseAugments::BlinkScale);
    }
    // Compared as a set: which prize is lit first is not fixed.
    EXPECT_EQ(
        std::set<AugmentType>(Case().SavedAugments().begin(), Case().SavedAugments().end()),
        (std::set<AugmentType>{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike}));
    EXPECT_FALSE(Blocker().IsBlocking());

    ASSERT_TRUE(Press("ContinueButton"));
    // Each prize is worth one level, 0 to 1, 1 to 2 and 2 to 3. The levels have changed directly
    // after the press, before any closing animation.
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Ricochet), 1);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::DoubleWeapon), 2);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::AirStrike), 3);
    // Only Ricochet started at level 0. The other two were already in the run and must not be
    // announced as new.
    EXPECT_EQ(activated, std::vector<AugmentType>{AugmentType::Ricochet})
        << "the prize new to the run joins it";
    EXPECT_TRUE(Case().InProcess());
    Advance(0.8);
    EXPECT_FALSE(Case().InProcess());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Blocker().IsBlocking());
    // Blocks are counted, so zero requests shows that each one the case made was given back.
    EXPECT_EQ(Blocker().BlockRequests(), 0);
}

TEST_F(LuckyCaseTest, ExtraPressesOfTheButtonsChangeNothing) {
    Leave({{AugmentType::Ricochet, 0}, {AugmentType::Waiver, 0}});
    ASSERT_TRUE(Case().ActivateLuckyCase(3));
    // Too early: the board is still appearing, and the press must neither skip a stage nor close
    // the case.
    Press("ContinueButton");
    Advance(1.2);
    ASSERT_TRUE(Press("ActivateButton"));
    Advance(0.05);
    Press("ActivateButton");
    // Three prizes were asked for, but only two augments can be raised, so the wait is for two.
    Advance(HighlightSeconds(2));
    EXPECT_EQ(Case().SavedAugments().size(), 2u) << "a second Activate would describe the prizes twice";
    ASSERT_TRUE(Press("ContinueButton"));
    // The closing has already begun. Applying the prizes again would put both augments at level 2
    // instead of 1.
    Press("ContinueButton");
    Advance(0.8);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Ricochet), 1);
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Waiver), 1);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(LuckyCaseTest, EveryPrizeIsDescribedAndAppliedHoweverManyThereAre) {
    const std::vector<AugmentType> five{AugmentType::Ricochet, AugmentType::DoubleWeapon,
                                        AugmentType::AirStrike, AugmentType::BoneBreaker,
                                        AugmentType::Waiver};
    Leave({{five[0], 0}, {five[1], 0}, {five[2], 0}, {five[3], 0}, {five[4], 0}});
    // The case starts with fewer description panels than this test has prizes, so it has to add
    // some. The count must be 5 afterwards.
    const std::size_t panels = Case().InfoPanels();
    ASSERT_LT(panels, five.size());
    ASSERT_NO_FATAL_FAILURE(OpenAndHighlight(5));
    EXPECT_EQ(Case().SavedAugments().size(), 5u);
    EXPECT_EQ(Case().InfoPanels(), 5u);
    ASSERT_TRUE(Press("ContinueButton"));
    Advance(0.8);
    for (const AugmentType augment : five) {
        EXPECT_EQ(Counter().GetAugmentLevel(augment), 1) << static_cast<int>(augment);
    }
}

TEST_F(LuckyCaseTest, ABoardWithoutPrizesClosesOnContinueWithoutAChange) {
    // Every augment is at its top level, so none can be a prize and all sixteen cells need
    // fillers.
    Leave({});
    ASSERT_NO_FATAL_FAILURE(OpenAndHighlight(3));
    EXPECT_TRUE(Case().Board().ValidIndexes.empty());
    EXPECT_EQ(Case().Board().Augments.size(), 16u);
    for (const AugmentType filler : Case().Board().Augments) {
        // None and Closed are values of the enum without being augments to show, so neither may
        // fill a cell.
        EXPECT_NE(filler, AugmentType::None);
        EXPECT_NE(filler, AugmentType::Closed);
    }
    EXPECT_TRUE(LitCells().empty());
    ASSERT_TRUE(Press("ContinueButton"));
    Advance(0.8);
    EXPECT_FALSE(Case().InProcess());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(LuckyCaseTest, TheLastCompletedRecipeInDescriptionOrderIsRevealed) {
    Craft().SetConfigs(Recipes({{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike,
                                 AugmentType::BoneBreaker},
                                {AugmentType::Waiver, AugmentType::FireDamage, AugmentType::IceRounds,
                                 AugmentType::ExplodingEnemy}}),
                       SynergyMap());
    // The partners are raised to the top first, and Ricochet and Waiver then stop at 2. One level
    // from the case therefore completes both recipes with the same press of Continue.
    for (const AugmentType done :
         {AugmentType::DoubleWeapon, AugmentType::AirStrike, AugmentType::BoneBreaker,
          AugmentType::FireDamage, AugmentType::IceRounds, AugmentType::ExplodingEnemy}) {
        RaiseTo(done, 3);
    }
    Leave({{AugmentType::Ricochet, 2},
           {AugmentType::Waiver, 2},
           {AugmentType::DoubleWeapon, 3},
           {AugmentType::AirStrike, 3},
           {AugmentType::BoneBreaker, 3},
           {AugmentType::FireDamage, 3},
           {AugmentType::IceRounds, 3},
           {AugmentType::ExplodingEnemy, 3}});
    fatalities.clear();
    ASSERT_NO_FATAL_FAILURE(OpenAndHighlight(2));
    // Read before Continue, because the press empties the saved list. The order of the prizes can
    // vary, so the expected name is chosen from whichever was described last.
    const AugmentType last = Case().SavedAugments().back();
    ASSERT_TRUE(Press("ContinueButton"));
    // Both recipes are announced, although only one of them gets the reveal.
    EXPECT_EQ(fatalities.size(), 2u);
    Advance(0.75);
    // The true includes inactive objects in the search, so the lookup succeeds even if the reveal
    // is not showing, and the next check reports that properly.
    const FatalityImageAndName& reveal =
        *Case().GetGameObject().GetComponentInChildren<FatalityImageAndName>(true);
    EXPECT_TRUE(reveal.GetGameObject().ActiveInHierarchy()) << "the reveal plays before the case closes";
    const engine::Text* const name =
        reveal.GetTransform().Find("FatalityName")->GetGameObject().GetComponent<engine::Text>();
    EXPECT_EQ(name->GetText(), last == AugmentType::Ricochet ? "Destruction" : "Ruination");
    EXPECT_TRUE(Case().InProcess());
    // The reveal makes the closing longer: 1.75 seconds in all, where a case without one is gone
    // after 0.8.
    Advance(1.0);
    EXPECT_FALSE(Case().InProcess());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(LuckyCaseTest, ARunEndedWhileACaseIsOpenGivesThePauseBackAndTheNextCaseOpens) {
    Leave({{AugmentType::Ricochet, 0}});
    ASSERT_TRUE(Case().ActivateLuckyCase(1));
    Advance(0.3);
    // Ends the run while the board is still appearing, before any button could close the case. The
    // pause and the input block have to go with it, or the next run would start frozen.
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_FALSE(Case().InProcess());
    EXPECT_FALSE(Blocker().IsBlocking());
    StartRun();
    EXPECT_EQ(TimeScale(), 1.0f);
    // Accepted only if the interrupted case no longer counts as open, since a second one is
    // refused while the first is in process.
    EXPECT_TRUE(Case().ActivateLuckyCase(1));
}

TEST_F(LuckyCaseTest, TheHeroTouchingACaseOpensItAndACaseWaitsWhileAnotherIsOpen) {
    // One prize for each of the two cases. With a single augment at level 2, the first case would
    // leave the second nothing to win.
    Leave({{AugmentType::Ricochet, 0}, {AugmentType::Waiver, 0}});
    DroppableSpawnSystem& pickups = Find<DroppableSpawnSystem>();
    LootSpawnService& loot = *ServicesContainer::GetService<LootSpawnService>();
    const engine::Vector3 hero = session_->Manager().Hero()->GetTransform().Position();
    // Both cases lie exactly where the hero stands, so both are touched at once and only the open
    // case can hold the second one back.
    loot.SpawnLuckyTrainCase({hero.x, hero.y}, 1);
    loot.SpawnLuckyTrainCase({hero.x, hero.y}, 1);
    ASSERT_EQ(pickups.LuckyCasesOut().size(), 2u);
    Advance(0.1);
    EXPECT_TRUE(Case().InProcess());
    EXPECT_EQ(pickups.LuckyCasesOut().size(), 1u) << "the second case waits for the first to close";
    ASSERT_NO_FATAL_FAILURE(Advance(1.2));
    ASSERT_TRUE(Press("ActivateButton"));
    Advance(HighlightSeconds(1));
    ASSERT_TRUE(Press("ContinueButton"));
    // Continue empties the saved list when it applies the prizes, so zero here means that they did
    // not wait for the closing animation.
    const int applied = static_cast<int>(Case().SavedAugments().size());
    EXPECT_EQ(applied, 0) << "the prizes are applied at once";
    // Long enough for the first case to finish closing and for the second, still under the hero,
    // to be picked up.
    Advance(0.9);
    EXPECT_TRUE(pickups.LuckyCasesOut().empty())
        << "the waiting case opens on contact once the first has closed";
    EXPECT_TRUE(Case().InProcess());
    // Time is stopped again, now by the second case.
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(LuckyCaseTest, NoCaseDropsWhenNothingCouldBeWonAndCasesLeftOnTheGroundGoAtTheRunsEnd) {
    DroppableSpawnSystem& pickups = Find<DroppableSpawnSystem>();
    LootSpawnService& loot = *ServicesContainer::GetService<LootSpawnService>();
    // A copy of the position, so it can still be used after the run that placed this hero has
    // ended.
    const engine::Vector3 hero = session_->Manager().Hero()->GetTransform().Position();
    // Fifteen units away, out of the hero's reach, so the case stays on the ground until the run
    // ends.
    loot.SpawnLuckyTrainCase({hero.x + 15.0f, hero.y}, 3);
    ASSERT_EQ(pickups.LuckyCasesOut().size(), 1u);
    EXPECT_EQ(pickups.LuckyCasesOut().front()->AugmentsToGet(), 3);
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_TRUE(pickups.LuckyCasesOut().empty());

    StartRun();
    // Has to follow StartRun, because it sets levels in the current run. With nothing left to win,
    // the spawn call places no case at all.
    Leave({});
    loot.SpawnLuckyTrainCase({hero.x + 15.0f, hero.y}, 3);
    EXPECT_TRUE(pickups.LuckyCasesOut().empty());
}

TEST_F(LuckyCaseTest, OpeningACaseKillsThePlainEnemiesRoundTheHeroNotRoundTheCase) {
    Leave({{AugmentType::Ricochet, 0}});
    const engine::Vector3 hero = session_->Manager().Hero()->GetTransform().Position();
    struct Placed {
        engine::Vector2 offset;
        bool isMiniBoss;
        bool isElite;
        bool shielded;
        bool dies;
    };
    // Four enemies stand 1.9 from the hero and one 2.5, so the reach ends between the two. Of the
    // four near ones only the plain enemy dies: mini-bosses, elites and those shielded from event
    // kills are spared.
    const Placed placed[] = {
        {{1.9f, 0.0f}, false, false, false, true},  {{0.0f, 1.9f}, true, false, false, false},
        {{-1.9f, 0.0f}, false, true, false, false}, {{0.0f, -1.9f}, false, false, true, false},
        {{2.5f, 0.0f}, false, false, false, false},
    };
    std::vector<engine::Ref<EnemyDamageable>> enemies;
    for (const Placed& p : placed) {
        engine::GameObject& object = World().CreateGameObject("TestEnemy");
        // These are bare objects and not prefabs, so the layer, collider and flags that mark an
        // enemy are set by hand.
        object.SetLayer(GamePhysicsLayers::Enemy);
        object.GetTransform().SetPosition({hero.x + p.offset.x, hero.y + p.offset.y, 0.0f});
        object.AddComponent<engine::CircleCollider2D>(0.3f).SetIsTrigger(true);
        EnemyDamageable& enemy = object.AddComponent<EnemyDamageable>();
        enemy.SetTemplateFlags(false, p.isMiniBoss, p.isElite);
        enemy.SetUnavailableToKillByEvents(p.shielded);
        enemies.emplace_back(enemy);
    }
    LootSpawnService& loot = *ServicesContainer::GetService<LootSpawnService>();
    // Ten units from the hero and well away from every enemy, so a kill measured from the case
    // would reach none of them.
    loot.SpawnLuckyTrainCase({hero.x + 10.0f, hero.y}, 1);
    Advance(0.05);
    const std::vector<LuckyTrainCaseControlDroppable*> cases = Find<DroppableSpawnSystem>().LuckyCasesOut();
    ASSERT_EQ(cases.size(), 1u);
    // Called directly because the hero does not touch the case. This keeps the hero and the case
    // apart as possible centres of the kill.
    cases.front()->ActivateLuckyTrainCase();
    EXPECT_TRUE(Case().InProcess());
    // Every other augment is at its top level in this run, so the powers a death sets off (a blast,
    // venom) may strike a neighbour; only the case's own kills, plain deaths, count here.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const bool killedByTheCase =
            enemies[i]->IsDead() && enemies[i]->GetEnemyDeathReasonType() == EnemyDeathReasonType::Simple;
        EXPECT_EQ(killedByTheCase, placed[i].dies) << "enemy " << i;
    }
}

} // namespace
