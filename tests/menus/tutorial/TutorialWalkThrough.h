#pragma once

// A new player's whole tutorial from a fresh install, as a script both the headless test and the
// window test play: the intro story, the first run's steps, and the menu's store, weaponry and
// evolve steps, each pressed as a player presses it, with a look at every step and the step in the
// progress file checked as each one finishes. The player's presses and looks are the caller's.

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentType.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "hero/AddLootRewardEvent.h"
#include "menus/evolve/EvolveMenuController.h"
#include "menus/evolve/LevelTreeItemController.h"
#include "menus/weaponry/AugmentsGridItem.h"
#include "popups/NarrativeAnalytics.h"
#include "tutorial/TutorialStepSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexium::tutorial_test {

class TutorialWalkThrough {
public:
    struct Player {
        // Real time passing, frame by frame.
        std::function<void(double seconds)> wait;
        // A press on the middle of a shown element.
        std::function<void(engine::GameObject& element)> press;
        // A look at the screen now, under a name of the step.
        std::function<void(const std::string& name)> look;
        // A level-up of the first run, as the run's loot raises it.
        std::function<void(int levels)> levelUp;
    };

    TutorialWalkThrough(engine::World& world, Player player) : world_(world), player_(std::move(player)) {}

    // The whole walk; stops at the first fatal failure.
    void Play() {
        for (void (TutorialWalkThrough::*const part)() :
             {&TutorialWalkThrough::Story, &TutorialWalkThrough::FirstRun, &TutorialWalkThrough::StoreSteps,
              &TutorialWalkThrough::WeaponrySteps, &TutorialWalkThrough::EvolveSteps}) {
            (this->*part)();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

private:
    engine::GameObject* ShownObject(const std::string& name) {
        engine::GameObject* const found = world_.Find(name);
        return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
    }
    bool Shown(const std::string& name) { return ShownObject(name) != nullptr; }
    bool WaitFor(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.05) {
            if (condition()) {
                return true;
            }
            player_.wait(0.05);
        }
        return condition();
    }
    bool Press(const std::string& name) {
        engine::GameObject* const element = ShownObject(name);
        if (element == nullptr) {
            return false;
        }
        player_.press(*element);
        player_.wait(0.1);
        return true;
    }
    // Closes, for that long, every popup the menu opens by itself (the location's story, the
    // level-ups, the piggy bank and the special offer), as a player who wants to go on does.
    void ClosePopups(double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            for (const char* const closer :
                 {"StoryCloseButton", "LevelUpCollectButton", "PiggyBankCloseButton",
                  "SpecialOfferCloseButton", "MonthlyLoginCloseButton"}) {
                Press(closer);
            }
            player_.wait(0.1);
        }
    }
    bool HintOf(const std::string& step) {
        engine::GameObject* const object = ShownObject(step);
        const engine::Transform* const hint =
            object != nullptr ? object->GetTransform().Find("Hint") : nullptr;
        return hint != nullptr && hint->GetGameObject().ActiveInHierarchy();
    }
    void ExpectFinished(Step next) {
        EXPECT_EQ(ActiveStep(), next);
        EXPECT_EQ(StepInFile(world_), next) << "the finished step is written";
    }
    void Earn(float experience) {
        for (const auto& [type, amount] : {std::pair{LootRewardType::Gold, 40.0f},
                                           {LootRewardType::Experience, experience},
                                           {LootRewardType::Shards, 3.0f}}) {
            PubSubService::Publish(AddLootRewardEvent(type, amount));
        }
    }
    void WinAndReturn() {
        GameManager::PlayerWon();
        ASSERT_TRUE(WaitFor([&] { return Shown("ContinueButton"); }, 15.0)) << "the win's end screen";
        player_.look("run-won.png");
        ASSERT_TRUE(Press("ContinueButton"));
        ASSERT_TRUE(WaitFor([&] { return world_.Scenes().ActiveScene().name == "Menu"; }, 10.0));
    }

    void Story() {
        ASSERT_TRUE(WaitFor([&] { return Shown("NarrativeCanvas"); }, 15.0))
            << "a fresh install tells the story";
        for (int slide = 1; slide <= 3; ++slide) {
            player_.look("walk-0-story-" + std::to_string(slide) + ".png");
            ASSERT_TRUE(Press("NarrativeNextButton"));
        }
        player_.look("walk-0-story-4.png");
        ASSERT_TRUE(WaitFor([] { return GameManager::GetGameStatus(); }, 5.0))
            << "the story starts the first run";
        EXPECT_EQ(narrative_test::NarrativeEvents(world_),
                  (std::vector<std::string>{"tutorial_narrative_step_1", "tutorial_narrative_step_2",
                                            "tutorial_narrative_step_3", "tutorial_narrative_step_4"}));
    }

    void FirstRun() {
        ASSERT_TRUE(WaitFor([&] { return Shown("TutorialMessage"); }, 5.0));
        EXPECT_EQ(ActiveStep(), (Step{1, 1}));
        player_.look("walk-1-1-message.png");
        ASSERT_TRUE(Press("TutorialConfirmButton"));
        ExpectFinished({1, 3});
        player_.wait(1.5);
        player_.look("walk-1-3-level-up-wait.png");
        // Enough for the account's level 2, which brings the store's notice after the run.
        Earn(150.0f);
        player_.levelUp(1);
        ExpectFinished({2, 1});
        WinAndReturn();
    }

    void StoreSteps() {
        ClosePopups(4.0);
        ASSERT_TRUE(HintOf("TutorialPhaseThreeStageOne")) << "the store notice brings the store hint";
        player_.look("walk-2-1-store.png");
        ASSERT_TRUE(Press("StoreButton"));
        ExpectFinished({2, 2});
        player_.wait(0.5);
        ASSERT_TRUE(HintOf("TutorialPhaseThreeStageTwo"));
        player_.look("walk-2-2-lab-box.png");
        ASSERT_TRUE(Press("LabByKey")) << "the key given opens the lab box";
        ASSERT_TRUE(WaitFor([&] { return Shown("GachaCollectButton"); }, 10.0));
        player_.look("walk-2-2-lab-box-opened.png");
        ASSERT_TRUE(Press("GachaCollectButton"));
        ExpectFinished({3, 1});
    }

    void WeaponrySteps() {
        ASSERT_TRUE(WaitFor([&] { return HintOf("TutorialPhaseTwoStageOne"); }, 3.0))
            << "the weaponry notice brings the weaponry hint";
        player_.look("walk-3-1-weaponry.png");
        ASSERT_TRUE(Press("WeaponryButton"));
        ExpectFinished({3, 2});
        if (WaitFor([&] { return Shown("UnlockAugmentContainer"); }, 2.0)) {
            player_.look("walk-3-2-augment-unlocked.png");
            ASSERT_TRUE(Press("UnlockAugmentContainer"));
        }
        ASSERT_TRUE(WaitFor([&] { return HintOf("TutorialPhaseTwoStageTwo"); }, 3.0));
        player_.look("walk-3-2-double-weapon.png");
        AugmentsGridItem* doubleWeapon = nullptr;
        for (AugmentsGridItem* const item : world_.FindObjectsOfType<AugmentsGridItem>()) {
            if (item->Item().Type == AugmentType::DoubleWeapon && item->GetGameObject().ActiveInHierarchy()) {
                doubleWeapon = item;
            }
        }
        ASSERT_NE(doubleWeapon, nullptr) << "the DoubleWeapon augment is in the grid";
        player_.press(doubleWeapon->GetGameObject());
        player_.wait(0.2);
        ExpectFinished({4, 1});
    }

    // A run from the home page, won with as much experience as one run may bring.
    void PlayARun(int run) {
        ASSERT_TRUE(Press("HomeButton"));
        ASSERT_TRUE(Press("PlayButton"));
        ASSERT_TRUE(WaitFor([] { return GameManager::GetGameStatus(); }, 10.0)) << "run " << run;
        player_.wait(0.5);
        Earn(1000000.0f);
        WinAndReturn();
        ClosePopups(6.0);
    }

    void EvolveSteps() {
        // Evolve opens at account level 5: a run or two more.
        const PlayerExperienceService* const experience =
            ServicesContainer::GetService<PlayerExperienceService>();
        for (int run = 2; run <= 6 && experience->CurrentLevel() < 5; ++run) {
            PlayARun(run);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ASSERT_GE(experience->CurrentLevel(), 5);
        ASSERT_TRUE(HintOf("TutorialPhaseFourStageOne")) << "the evolve notice brings the evolve hint";
        player_.look("walk-4-1-evolve.png");
        ASSERT_TRUE(Press("EvolveButton"));
        ExpectFinished({4, 2});
        player_.wait(0.5);
        ASSERT_TRUE(HintOf("TutorialPhaseFourStageTwo"));
        player_.look("walk-4-2-first-perk.png");
        EvolveMenuController* const evolve = world_.FindObjectOfType<EvolveMenuController>();
        ASSERT_NE(evolve, nullptr);
        ASSERT_FALSE(evolve->Nodes().empty());
        engine::Transform* const perk =
            evolve->Nodes().front().Get()->GetGameObject().GetTransform().Find("PerkButton");
        ASSERT_NE(perk, nullptr);
        player_.press(perk->GetGameObject());
        player_.wait(0.5);
        ExpectFinished({5, 1});
        player_.look("walk-5-1-done.png");
        EXPECT_FALSE(Shown("TutorialPhaseFourStageTwo")) << "no step is shown after the last";
    }

    engine::World& world_;
    Player player_;
};

} // namespace vexium::tutorial_test
