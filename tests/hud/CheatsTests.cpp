// The developer panel's operations on a booted game: each reaches the owner of its data, spends stop
// at 0, the reset keeps the locations, and the click plays where it should.

#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/StartupTestSupport.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hud/Cheats.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace vexium;

namespace {

// Boots the whole game in a temporary folder and works the panel found in its world. The tests
// press an operation on the panel, then read the result from the data controller or service that
// owns the value, so a change that stayed inside the panel would fail.
class CheatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // panel pointer without checking it again.
        ASSERT_TRUE(session_->BootUntilStartupOver());
        cheats_ = World().FindObjectOfType<Cheats>(true);
        ASSERT_NE(cheats_, nullptr);
        // Sounds played while booting are dropped, so that Clicks counts from zero in each test.
        Audio().ClearHistory();
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    engine::AudioSystem& Audio() { return World().System<engine::AudioSystem>(); }
    int Clicks() {
        const auto& history = Audio().History();
        return static_cast<int>(
            std::count_if(history.begin(), history.end(),
                          [](const engine::AudioPlayEvent& e) { return e.clip == "Click"; }));
    }
    // These readers look the controller up on each call, so they give the present value, but they
    // work only once the game has booted.
    static const SaveDataClass& Hub() { return DataController::I()->Progress(); }
    static const SaveShopDataClass& Store() { return StoreDataController::I()->Progress(); }
    static int Energy() { return EnergyDataController::I()->Progress().TotalEnergy; }
    static int WeaponLevel(WeaponType type) { return WeaponDataController::I()->GetWeaponByType(type).Level; }
    static int WeaponShards(WeaponType type) {
        return WeaponDataController::I()->GetWeaponByType(type).ShardsAmount;
    }
    static int AugmentShards(AugmentType type) {
        return AugmentsDataController::I()->GetAugmentByType(type).ShardsAmount;
    }
    template <class Service> static Service& Get() { return *ServicesContainer::GetService<Service>(); }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<startup_test::GameSession> session_;
    Cheats* cheats_ = nullptr;
};

TEST_F(CheatsTest, ResourceButtonsAddOrTakeThroughTheirOwnersAndSpendsStopAtZero) {
    const struct {
        const char* name;
        void (Cheats::*operation)(bool);
        // A function and not a stored number, because the value is read again after the presses.
        // The amount beside it is the step for both adding and taking.
        std::function<int()> read;
        int added;
    } buttons[] = {
        {"gems", &Cheats::UpdateGems, [] { return Hub().CurrentGemsAmount; }, 1000},
        {"vexiums", &Cheats::UpdateVexiums, [] { return Hub().CurrentVexiumsAmount; }, 10},
        {"coins", &Cheats::UpdateCoins, [] { return Hub().CurrentCoinsAmount; }, 10000},
        {"lab keys", &Cheats::UpdateLabKeys, [] { return Store().CurrentLabKeys; }, 5},
        {"secret keys", &Cheats::UpdateSecretKeys, [] { return Store().CurrentSecretKeys; }, 5},
    };
    // The operations are called through pointers to members, which need the panel object itself on
    // the left side.
    Cheats& cheats = *cheats_;
    for (const auto& button : buttons) {
        const int before = button.read();
        (cheats.*button.operation)(true);
        EXPECT_EQ(button.read(), before + button.added) << button.name;
        (cheats.*button.operation)(false);
        (cheats.*button.operation)(false);
        (cheats.*button.operation)(false);
        // One press adds and three take, so the net change is two steps down, held at 0. With 500
        // gems before: 1500, then 500, 0 and 0, which agrees with max(500 - 2000, 0).
        EXPECT_EQ(button.read(), std::max(before - 2 * button.added, 0)) << button.name;
    }
    // Five buttons with four presses each make 20 clicks, so a press that finds nothing left to
    // take still clicks.
    EXPECT_EQ(Clicks(), 5 * 4);

    const int energy = Energy();
    // Energy stands apart from the table because its steps differ: a press adds 10 but takes 5,
    // which leaves 5 more than before.
    cheats_->UpdateEnergy(true);
    EXPECT_EQ(Energy(), energy + 10);
    cheats_->UpdateEnergy(false);
    EXPECT_EQ(Energy(), energy + 5);
}

TEST_F(CheatsTest, SwitchesFlipTheHubFlagsAndTheirLabelsWithoutAClick) {
    cheats_->Show();
    EXPECT_TRUE(cheats_->GetGameObject().ActiveSelf());
    EXPECT_EQ(cheats_->GodModeText(), "God Mode: OFF");
    EXPECT_EQ(cheats_->SkipToBossText(), "Skip to Boss: OFF");
    // The history is emptied after Show, so the count of 0 further down speaks for the three
    // toggles alone.
    Audio().ClearHistory();

    cheats_->ToggleGodMode();
    cheats_->ToggleSkipToBoss();
    EXPECT_TRUE(DataController::I()->GetGodModeStatus());
    EXPECT_TRUE(DataController::I()->GetSkipToBossStatus());
    EXPECT_EQ(cheats_->GodModeText(), "God Mode: ON");
    EXPECT_EQ(cheats_->SkipToBossText(), "Skip to Boss: ON");
    cheats_->ToggleGodMode();
    EXPECT_EQ(cheats_->GodModeText(), "God Mode: OFF");
    EXPECT_EQ(Clicks(), 0);

    cheats_->Hide();
    EXPECT_FALSE(cheats_->GetGameObject().ActiveSelf());
    // The one click comes from Hide, since the count was still 0 just before it.
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(CheatsTest, TakingAllShardsTakesFromEveryAugmentAndStillGivesEveryWeaponItsShards) {
    std::map<AugmentType, int> augmentsBefore;
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        augmentsBefore[entry.value] = AugmentShards(entry.value);
    }
    std::map<WeaponType, int> weaponsBefore;
    std::map<WeaponType, int> levelsBefore;
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        weaponsBefore[entry.value] = WeaponShards(entry.value);
        levelsBefore[entry.value] = WeaponLevel(entry.value);
    }
    // A capture of its own, opened right before the operation, so the messages looked for below
    // can't come from the boot.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    cheats_->AddAllShards(false);
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        // The enum's list also holds entries that are not augments. They are left out of the shard
        // check, and the two log lines after the loop show that the operation answers False for
        // such names.
        if (IsAugment(entry.value)) {
            // The full 15 are expected to go whatever the augment held, with no stop at 0 as the
            // resource buttons have.
            EXPECT_EQ(AugmentShards(entry.value), augmentsBefore[entry.value] - 15) << entry.name;
            EXPECT_TRUE(
                log.Contains(engine::LogLevel::Info, "Add shard on " + std::string(entry.name) + ": True"));
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Add shard on Closed: False"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Add shard on None: False"));
    // A locked weapon spends one of its new shards on being unlocked.
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        // The level gained is 1 for a weapon that was locked and 0 for the others. Adding it back
        // evens out the shard spent: a locked weapon with 0 shards ends with 14 at one level more,
        // and 14 + 1 = 15.
        const int unlocked = WeaponLevel(entry.value) - levelsBefore[entry.value];
        EXPECT_EQ(WeaponShards(entry.value) + unlocked, weaponsBefore[entry.value] + 15) << entry.name;
    }
}

TEST_F(CheatsTest, WeaponsLevelAndTutorialAndAugmentTestMode) {
    std::map<WeaponType, int> before;
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        before[entry.value] = WeaponLevel(entry.value);
    }
    cheats_->UnlockAllWeapons();
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        // The level is compared with the one before and not with 1, so weapons that were already
        // unlocked must rise by one as well.
        EXPECT_EQ(WeaponLevel(entry.value), before[entry.value] + 1) << entry.name;
    }

    PlayerExperienceService& experience = Get<PlayerExperienceService>();
    // The level checks below use fixed numbers, so the test stops here if the account does not
    // start at level 1.
    ASSERT_EQ(experience.CurrentLevel(), 1);
    cheats_->UpdatePlayerLevel(true);
    cheats_->UpdatePlayerLevel(true);
    EXPECT_EQ(experience.CurrentLevel(), 3);
    // Four steps down from level 3 are two more than there is room for: 2, 1, and then the level
    // stays at 1.
    for (int i = 0; i < 4; ++i) {
        cheats_->UpdatePlayerLevel(false);
    }
    EXPECT_EQ(experience.CurrentLevel(), 1);

    cheats_->SkipTutorial();
    EXPECT_EQ(Get<TutorialPhraseService>().GetTutorialPhrase(), 10);
    EXPECT_EQ(Get<TutorialPhraseService>().GetTutorialSubPhrase(), 1);

    cheats_->ChangeAugmentsTestState(true);
    EXPECT_TRUE(Get<AugmentsGameConnectionsService>().TestModeActive());
    cheats_->ChangeAugmentsTestState(false);
    EXPECT_FALSE(Get<AugmentsGameConnectionsService>().TestModeActive());
}

TEST_F(CheatsTest, ResetStartsTheProgressAfreshButKeepsTheOpenLocations) {
    // The reference is used again after ResetData, so the test relies on the reset leaving this
    // service object in place.
    LocationsDataService& locations = Get<LocationsDataService>();
    const int openBefore = locations.CountOpenLocations();
    cheats_->UpdateLocation();
    ASSERT_EQ(locations.CountOpenLocations(), openBefore + 1);
    // Read after a further location was opened, so it is the state right before the reset that has
    // to survive, not the one of a new player.
    const int active = locations.GetActiveLocation();
    const int startingCoins = Hub().CurrentCoinsAmount; // a new player's
    cheats_->UpdateCoins(true);
    cheats_->UpdatePlayerLevel(true);
    cheats_->SkipTutorial();
    World().Prefs().SetInt("RateUsLocation2", 1);
    // The file must be there before the reset, or finding it gone afterwards would prove nothing.
    ASSERT_TRUE(World().Data().Exists("TPI.bin"));
    Audio().ClearHistory();

    cheats_->ResetData();

    EXPECT_EQ(Hub().CurrentCoinsAmount, startingCoins);
    EXPECT_EQ(Get<PlayerExperienceService>().CurrentLevel(), 1);
    EXPECT_FALSE(World().Prefs().HasKey("RateUsLocation2"));
    EXPECT_FALSE(World().Data().Exists("TPI.bin"));
    // The location opened by the cheat is still counted, although coins, level, preference key and
    // file have gone back or been removed.
    EXPECT_EQ(locations.CountOpenLocations(), openBefore + 1);
    EXPECT_EQ(locations.GetActiveLocation(), active);
    EXPECT_EQ(Clicks(), 0);
}

} // namespace
