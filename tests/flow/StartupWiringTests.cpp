// What the start-up hands the player-data owners: the value-changed channels the menu's counters hear,
// the evolve tree's percentages, the evolve price factors, the item pictures and the chapter-chest
// track, all from the game's own data files, so a run and the menus read real values.

#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroStatsController.h"
#include "hero/HeroStatsSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

// Boots a whole game for each test and then changes player data through its owners, the same
// singletons and services the game uses. What the owners hold is checked against the shared
// assets, the data files and the hero of a newly started run. The folder and the log capture exist
// before the session is built in SetUp, and TearDown ends the session while both are still there.
class StartupWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built here and not in a constructor, because ASSERT_TRUE can stop a test from SetUp but
        // cannot be used in a constructor.
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
    }
    void TearDown() override { session_.reset(); }

    RunSession& Run() { return *session_; }
    const GameAssets& Assets() { return Run().Session().Assets(); }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
};

TEST_F(StartupWiringTest, EveryCounterChangedThroughItsOwnerIsRaisedOnTheChannelTheMenuHears) {
    // One row ties a counter to the channel it is heard on, the call that changes it and the value
    // that must arrive.
    struct Case {
        const char* counter;
        std::shared_ptr<IntEventChannelSO> channel;
        std::function<void()> change;
        // The value the channel must carry last.
        std::function<int()> expected;
    };
    // The owners are looked up on each call, so the rows hold no pointers to them.
    const auto hub = [] { return DataController::I(); };
    const auto energy = [] { return EnergyDataController::I(); };
    const auto store = [] { return StoreDataController::I(); };
    PlayerExperienceService* const experience = ServicesContainer::GetService<PlayerExperienceService>();
    // The rows with an amount of 0, gems and experience, show that the channel is raised even when
    // the total stays the same. The two energy signals carry a fixed 0 and the two key counters a
    // fixed -1, so listeners there cannot take the value for an amount.
    const Case cases[] = {
        {"coins", Assets().onCoinsValueChangedChannel, [&] { hub()->CoinsRewarded(70, false); },
         [&] { return hub()->Progress().CurrentCoinsAmount; }},
        {"gems", Assets().onGemsValueChangedChannel, [&] { hub()->GemsSpend(0); },
         [&] { return hub()->Progress().CurrentGemsAmount; }},
        {"Vexium", Assets().onVexiumsValueChangedChannel, [&] { hub()->VexiumsRewarded(4, false); },
         [&] { return hub()->Progress().CurrentVexiumsAmount; }},
        {"energy", Assets().onEnergyValueChangedChannel, [&] { energy()->UseEnergy(5); },
         [&] { return energy()->Progress().TotalEnergy; }},
        {"energy timer", Assets().onUpdateEnergyTimerChannel, [&] { energy()->UpdateTimer(); },
         [] { return 0; }},
        {"energy redraw", Assets().onUpdateEnergySilentChannel, [&] { energy()->StartRestore(); },
         [] { return 0; }},
        {"lab keys", Assets().onLabKeyValueChangedChannel, [&] { store()->LabKeysRewarded(1, false); },
         [] { return -1; }},
        {"secret keys", Assets().onSecretKeyValueChangedChannel,
         [&] { store()->SecretKeysRewarded(2, false); }, [] { return -1; }},
        {"experience", Assets().onExperienceRewardedChannel, [&] { experience->SubmitExperience(0); },
         [&] { return experience->Experience(); }},
        {"weapon shards", Assets().onShardsValueChangedChannel,
         [] { WeaponDataController::I()->AddWeaponShard(WeaponType::Pistol, 3, false); },
         [] { return WeaponDataController::I()->GetWeaponByType(WeaponType::Pistol).ShardsAmount; }},
        {"augment shards", Assets().onShardsValueChangedChannel,
         [] { AugmentsDataController::I()->AddAugmentShard(AugmentType::Magnet, 2, false); },
         [] { return AugmentsDataController::I()->GetAugmentByType(AugmentType::Magnet).ShardsAmount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // A channel missing from the assets would otherwise be dereferenced two lines on.
        ASSERT_NE(c.channel, nullptr);
        std::vector<int> heard;
        ListenerToken token;
        // The listener writes into a local vector by reference, so it has to be removed before the
        // pass ends and the vector goes.
        c.channel->onEvent->AddListener(token, [&heard](int value) { heard.push_back(value); });
        c.change();
        // Must stop the test, since back() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty()) << "the owner raised nothing the menu hears";
        // Only the last value counts: an owner may raise the channel more than once for one
        // change.
        EXPECT_EQ(heard.back(), c.expected());
        c.channel->onEvent->RemoveListener(token);
    }
}

TEST_F(StartupWiringTest, APerkBoughtThroughItsOwnerIsInTheNextRunsHero) {
    EvolveDataController& evolve = *EvolveDataController::I();
    const int perLevel = evolve.GetPerkMultiplierByType(TreePerks::Health);
    // With 0 percent the expected health would equal the base value, and the test would pass
    // without any perk at work.
    ASSERT_GT(perLevel, 0) << "the tree's percentages come from its data file";
    // Loaded straight from the assets, so it holds the values without perks.
    const HeroStatsSO base = HeroStatsSO::Load(Run().World().Assets());

    // Two levels, bought before the run starts, because the perk is looked for in the hero of the
    // next run.
    evolve.SubmitPerkLevelByType(TreePerks::Health);
    evolve.SubmitPerkLevelByType(TreePerks::Health);
    Run().StartRun();
    const HeroController* const hero = Run().Manager().Hero();
    ASSERT_NE(hero, nullptr);
    const HeroStatsController* const stats = hero->GetComponent<HeroStatsController>();
    ASSERT_NE(stats, nullptr);
    // The percentages add up and do not compound, and the cast drops the fraction. With a base of
    // 100 and 5 percent per level, two levels give 100 x (1 + 10 / 100) = 110. The sum is done in
    // float, in the same order, so that rounding cannot make the two sides differ.
    EXPECT_EQ(stats->MaxHP(), static_cast<int>(static_cast<float>(base.MaxHP()) *
                                               (1.0f + static_cast<float>(2 * perLevel) / 100.0f)));
}

TEST_F(StartupWiringTest, TheEvolveBadgeLightsAtThePriceTheEconomyFileSets) {
    const std::shared_ptr<const EconomySO>& economy = DataController::I()->GetEconomySO();
    ASSERT_NE(economy, nullptr);
    // A factor of 0 would make the price 0 and the first reward below -1.
    ASSERT_GT(economy->weaponEvolveCoinsPriceMultiplier, 0);
    WeaponDataController& weapons = *WeaponDataController::I();
    // The Pistol at level 1 evolves for 2 shards and factor x 2 coins.
    weapons.AddWeaponShard(WeaponType::Pistol, 2, true);
    const int price = economy->weaponEvolveCoinsPriceMultiplier * 2;
    // One coin short of the price; this counts on the player having no coins before. With a factor
    // of 50 the price is 100: 99 coins leave the badge dark and the next one lights it.
    DataController::I()->CoinsRewarded(price - 1, true);
    EXPECT_FALSE(weapons.IsAtLeastOneWeaponAvailableToEvolve());
    DataController::I()->CoinsRewarded(1, true);
    EXPECT_TRUE(weapons.IsAtLeastOneWeaponAvailableToEvolve());
}

TEST_F(StartupWiringTest, TheOwnersHoldTheItemPicturesAndTheChapterChestTrack) {
    EXPECT_EQ(WeaponDataController::I()->GetWeaponSpriteByType(WeaponType::Sniper), "WeaponSniper");
    // Only asks that the class has a picture; the pictures of single items are compared by name.
    EXPECT_FALSE(AugmentsDataController::I()->GetAugmentClassSprite(AugmentClass::Rampage).empty());
    EXPECT_EQ(AugmentsDataController::I()->GetAugmentSpriteByType(AugmentType::DoubleWeapon),
              "AugmentDoubleWeapon");
    // Closed has a picture of its own, so it is looked up like any other augment type.
    EXPECT_EQ(AugmentsDataController::I()->GetAugmentSpriteByType(AugmentType::Closed), "AugmentClosed");
    const std::shared_ptr<const ChapterChestSO>& track = Run().Locations().GetChapterChestSO();
    ASSERT_NE(track, nullptr);
    // Without this an empty track would pass, as the loop below would check nothing.
    ASSERT_FALSE(track->chapterChestItems.empty());
    for (const ChapterChestItem& chest : track->chapterChestItems) {
        EXPECT_GE(chest.chapterNumber, 1);
        // Chapters count from 1, so the last location's number equals the total and is still
        // allowed; a chest beyond it could never be reached.
        EXPECT_LE(chest.chapterNumber, Run().Locations().CountTotalLocations());
    }
}

} // namespace
