// The scenes' tutorial stage sets in the booted game: each is live only while its scene is active.

#include "core/saving/SaveLoadService.h"
#include "flow/RunTestSupport.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStagesController.h"
#include "tutorial/TutorialStepSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace vexium;
using namespace vexium::tutorial_test;
using run_test::RunSession;

namespace {

struct LiveSets {
    bool menu = false;
    bool gameplay = false;
    bool operator==(const LiveSets&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveSets& sets) {
    return out << "menu " << sets.menu << ", gameplay " << sets.gameplay;
}

// Which scene's set is shown; the menu's is the one under the menu's manager.
LiveSets Live(const engine::World& world) {
    LiveSets sets;
    for (const TutorialStagesController* const stages :
         world.FindObjectsOfType<TutorialStagesController>(true)) {
        const bool inMenu = stages->GetComponentInParent<MenuManager>(true) != nullptr;
        (inMenu ? sets.menu : sets.gameplay) = stages->GetGameObject().ActiveInHierarchy();
    }
    return sets;
}

TEST(MenuTutorial, TheMenusStageSetIsLiveInTheMenuAndTheRunsDuringARun) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    RunSession run(folder.Path());
    ASSERT_TRUE(run.Booted());
    ASSERT_EQ(run.World().FindObjectsOfType<TutorialStagesController>(true).size(), 2u);
    EXPECT_EQ(Live(run.World()), (LiveSets{true, false}));

    run.StartRun();
    run.Advance(0.1);
    EXPECT_EQ(Live(run.World()), (LiveSets{false, true}));

    run.Manager().ClearScene(true, false, false);
    run.Advance(0.1);
    ASSERT_EQ(run.Session().ActiveSceneName(), "Menu");
    EXPECT_EQ(Live(run.World()), (LiveSets{true, false}));
}

void Advance(startup_test::GameSession& session, double seconds) {
    session.StepUntil([] { return false; }, seconds);
}

// A new player's first run carries the first step; the hero's death in it hands the menu step 2.1
// in memory only, so a restart before 2.1 is finished is a fresh start again.
TEST(MenuTutorial, DyingInTheFirstRunHandsTheMenuTheStoreStepWithoutWritingIt) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        startup_test::GameSession session(folder.Path());
        ASSERT_TRUE(session.BootUntilStartupOver());
        ASSERT_TRUE(GameManager::GetGameStatus()) << "the first run started";
        Advance(session, 0.1);
        EXPECT_EQ(ActiveStep(), (Step{1, 1}));
        EXPECT_EQ(Live(session.World()), (LiveSets{false, true}));

        GameManager::HeroDied("enemy");
        EXPECT_EQ(ActiveStep(), (Step{2, 1}));
        EXPECT_EQ(StepInFile(session.World()), (Step{1, 1}));
        Advance(session, GameManager::DieDelaySeconds + 0.1);
        GameManager::I()->ClearScene(false, false, false);
        Advance(session, 0.1);
        ASSERT_EQ(session.ActiveSceneName(), "Menu");
        EXPECT_EQ(Live(session.World()), (LiveSets{true, false}));
        EXPECT_EQ(ActiveStep(), (Step{2, 1}));
    }
    startup_test::GameSession restart(folder.Path());
    ASSERT_TRUE(
        restart.StepUntil([&] { return restart.Shown("NarrativeCanvas") || restart.StartupOver(); }, 15.0));
    EXPECT_TRUE(restart.Shown("NarrativeCanvas")) << "a fresh start";
    EXPECT_EQ(ActiveStep(), (Step{1, 1}));
}

} // namespace
