// The scenes' tutorial stage sets in the booted game: each is live only while its scene is active.

#include "flow/RunTestSupport.h"
#include "tutorial/TutorialStagesController.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vexium;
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

} // namespace
