// The trials page: Treasure Hunter's energy gate and fade, the level it shows, and a second press
// during the fade.

#include "menus/MenuPlayer.h"
#include "menus/trials/Trials.h"

#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace vexium;
using menu_test::MenuPlayer;

namespace {

// Builds the trials page by itself in a MenuPlayer world and checks its level text and its paid
// start. The locations service is registered first, and the page's root stays inactive until the
// text and the transition are handed over, so the page never wakes without them. The tests then
// press start, step frames to move the fade and read the player's energy.
class TrialsPage : public ::testing::Test {
protected:
    TrialsPage() {
        engine::World& world = player_.World();
        LocationsDataService& locations =
            world.CreateGameObject("Locations").AddComponent<LocationsDataService>();
        locations.InitializeService();
        ServicesContainer::AddService(locations);
        root_ = &world.CreateGameObject("TrialsPage");
        root_->SetActive(false);
        trials_ = &root_->AddComponent<Trials>();
        level_ = &world.CreateGameObject("Level", &root_->GetTransform()).AddComponent<engine::Text>();
        transition_ = &world.CreateGameObject("Transition", &root_->GetTransform())
                           .AddComponent<GameStartTransnition>();
        trials_->SetTreasureHunterLevelText(*level_);
        trials_->SetTransitionScreen(*transition_);
        root_->SetActive(true);
    }

    MenuPlayer player_;
    engine::GameObject* root_ = nullptr;
    Trials* trials_ = nullptr;
    engine::Text* level_ = nullptr;
    GameStartTransnition* transition_ = nullptr;
};

TEST_F(TrialsPage, AFreshPlayerSeesLevelOne) {
    EXPECT_EQ(level_->GetText(), "Level 1");
}

TEST_F(TrialsPage, TreasureHunterNeedsFifteenEnergyAndSpendsItOnce) {
    // Using 6 leaves 14, one short of the price, so the start is refused and nothing is taken.
    player_.Energy().UseEnergy(6);
    trials_->StartTreasureHunter();
    EXPECT_FALSE(trials_->IsStarting());
    EXPECT_FALSE(transition_->IsRunning());
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 14);

    player_.Energy().AddEnergy(1, true);
    trials_->StartTreasureHunter();
    EXPECT_TRUE(transition_->IsRunning());
    player_.Frames(100);
    trials_->StartTreasureHunter();
    player_.Frames(150);
    // The energy is still there 250 frames in and is spent only as the fade ends. The press at
    // frame 100 did not restart it: a restarted fade would be only 170 frames old at the last
    // check.
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 15);
    player_.Frames(20);
    EXPECT_FALSE(trials_->IsStarting());
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 0);
}

} // namespace
