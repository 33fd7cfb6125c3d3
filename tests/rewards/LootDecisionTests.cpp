/*
 * Checks which loot an enemy's death leaves behind, and which loot tables the readers accept.
 * Helpers build location budgets and preset containers in memory; the fixture turns a library
 * template into a prefab wired to the world's channels, places it and kills it at once. Deaths are
 * read back through the spawn system's lists of coins, magnets and health, or through the recorded
 * coin credits. Anything put in setup is filled in before Build, a run is started after it, and
 * presetLoot has to be set before a prefab is made. The last tests feed JSON straight to the
 * readers and load the shipped assets.
 */
#include "rewards/RewardsTestWorld.h"

#include "core/channels/EventBossBar.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/shared/EnemyConfig.h"
#include "engine/platform/Log.h"
#include "rewards/EnemyDiedRandomLootSpawnControl.h"
#include "rewards/EnemyLootParts.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/LocationLootContainerSo.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/PresetLootContainerSo.h"
#include "rewards/PresetLootLibrary.h"
#include "rewards/RewardsAssetLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

// A location's random budget of one loot kind.
std::shared_ptr<const LocationLootContainerSo> Budget(LootRewardType kind, int minDrops, int maxDrops,
                                                      int amount) {
    auto config = std::make_shared<LocationLootConfigSo>();
    // The fixture's runs take place in Labs, as the missing-config message checked further down
    // shows, so the single entry has to be keyed by Labs to be found.
    config->locationType = LocationType::Labs;
    config->lootRewardsDict =
        LocationLootConfigSo::LootTable({{kind, LocationLootRewardUnit{minDrops, maxDrops, amount}}});
    auto container = std::make_shared<LocationLootContainerSo>();
    container->locationLootConfigs = LocationLootContainerSo::LocationsTable({{LocationType::Labs, config}});
    return container;
}

// A preset container of one kind giving one loot kind in every location.
std::shared_ptr<const PresetLootLibrary> Preset(EnemyType type, LootRewardType kind, LootRewardUnit unit) {
    nlohmann::json locations = nlohmann::json::array();
    // The reader refuses a container that leaves out a location, so the same loot entry is
    // repeated for every name the enum lists.
    for (const EnumNameEntry<LocationType>& location : EnumNames<LocationType>::entries) {
        locations.push_back({{"locationType", std::string(location.name)},
                             {"loot",
                              {{{"lootRewardType", EnumExtensions::NameOf(kind)},
                                {"minAmount", unit.minAmount},
                                {"maxAmount", unit.maxAmount}}}}});
    }
    auto library = std::make_shared<PresetLootLibrary>();
    // Going through FromJson instead of filling the fields by hand puts the test's data under the
    // same checks as a data file.
    library->Add(std::make_shared<const PresetLootContainerSo>(PresetLootContainerSo::FromJson(
        {{"enemyType", EnumExtensions::NameOf(type)}, {"locations", locations}})));
    return library;
}

// Adds enemy templates and preset loot to the rewards world. Kill needs no time to pass
// afterwards: the tests look at the loot directly after the call.
class LootDecisionTest : public RewardsTestWorld {
protected:
    // A kind's template from its data file, with its loot parts, changed by `edit` first.
    template <class Edit = void (*)(EnemyTemplate&)>
    engine::Prefab Template(
        EnemyType type, Edit edit = [](EnemyTemplate&) {}) {
        const EnemyTemplate* const found = library.Find(type);
        EXPECT_NE(found, nullptr);
        // Edits go to a copy, so the library's entry stays as loaded for later calls in the same
        // test.
        EnemyTemplate copy = *found;
        edit(copy);
        EnemyChannels enemyChannels;
        // enemyDied and run are the fixture's own, so a death is announced on the channel the rest
        // of the world shares. The text and boss bar channels are made anew for each prefab.
        enemyChannels.enemyDied = enemyDied;
        enemyChannels.eventWorldText = std::make_shared<EventWorldText>();
        enemyChannels.bossBarEvent = std::make_shared<EventBossBar>();
        enemyChannels.run = run;
        // presetLoot is read here, when the prefab is made. Setting it later does not reach a
        // prefab that already exists, and a test that never sets it passes null.
        return EnemyPrefabFactory::Make(copy, enemyChannels,
                                        EnemyLootParts({presetLoot, channels.gainCoins, run}));
    }
    // An enemy of the template placed there and killed at once.
    void Kill(const engine::Prefab& prefab, engine::Vector2 at = {5.0f, 5.0f},
              std::shared_ptr<const EnemyConfig> config = nullptr) {
        engine::GameObject& object =
            world.Instantiate(prefab, engine::Vector3{at.x, at.y, 0.0f}, engine::Quaternion::Identity());
        EnemyController& enemy = *object.GetComponent<EnemyController>();
        // The wave entry is handed over before the enemy is initialized and killed, since the
        // death may take its reward range from it. Null stands for an enemy placed without an
        // entry.
        enemy.AttachedEnemyDamageable()->SetInformation(std::move(config), false);
        enemy.InitializeEnemy(nullptr);
        enemy.AttachedEnemyDamageable()->ApplyDeath();
    }
    // Makes a new prefab on every call. Tests that kill many of one kind build the prefab once and
    // use the other overload.
    void Kill(EnemyType type, engine::Vector2 at = {5.0f, 5.0f}) { Kill(Template(type), at); }

    // Waves of `count` Bluos.
    void BluoWaves(int count) {
        // The count matters even though nothing here spawns the wave: the random budget spreads
        // its drop chance over the eligible enemies listed in the waves. The kills are placed by
        // hand.
        setup.waves = {WaveConfigs{{EnemyConfig{
            .type = EnemyType::Bluo, .count = count, .minRewardCount = 0, .maxRewardCount = 0}}}};
    }

    // The world comes from the base class, which is constructed before this member, so its assets
    // are ready when the templates load.
    EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
    std::shared_ptr<const PresetLootLibrary> presetLoot;
};

TEST_F(LootDecisionTest, TheTreasureHuntersGoldGrowsEveryTenLevels) {
    // The pairs sit on both sides of each step. They fit 400 * (1 + (level + 1) / 10) in whole
    // numbers: level 8 gives 9 / 10 = 0 and 400, level 9 gives 10 / 10 = 1 and 800, level 19 gives
    // 2 and 1200. The level counts from zero, so the step comes at 9 and not at 10.
    const std::pair<int, int> cases[] = {{0, 400}, {8, 400}, {9, 800}, {18, 800}, {19, 1200}};
    for (const auto& [level, gold] : cases) {
        EXPECT_EQ(EnemyDiedRandomLootSpawnControl::TreasureHunterGold(level), gold) << "level " << level;
    }
}

// One enemy and the loot it should leave. The two flags overwrite those of the kind's data file,
// which lets one kind, MiniBossBazooka, serve as both an elite and a plain mini-boss.
struct KindCase {
    const char* name;
    EnemyType type;
    bool elite;
    bool miniBoss;
    GameMode mode;
    int coinHeaps;
    int magnets;
    std::vector<int> heals;
};

TEST_F(LootDecisionTest, AnEnemysKindDecidesItsDropByTheFirstRuleThatFits) {
    // Makes the random drop certain: 100 drops over the 10 Bluos of the wave put the chance at its
    // cap of 1, and 1000 / 100 makes each heap worth 10, the amount expected of the ordinary enemy
    // below.
    setup.locationLoot = Budget(LootRewardType::Gold, 100, 100, 1000);
    setup.randomLootEnemies = {EnemyType::Bluo};
    BluoWaves(10);
    Build();
    // The rows show the precedence. An enemy that is both elite and mini-boss leaves the elite's
    // magnet and no health, so elite is decided first. The ordinary enemy of a Treasure Hunter run
    // leaves nothing, although the same budget pays out in a chapter run.
    const KindCase cases[] = {
        {"Treasure Hunter boss",
         EnemyType::BossTreasureHunter,
         false,
         false,
         GameMode::TreasureHunter,
         3,
         0,
         {}},
        {"elite", EnemyType::EliteBluo, true, false, GameMode::Common, 0, 1, {}},
        {"elite mini-boss", EnemyType::MiniBossBazooka, true, true, GameMode::Common, 0, 1, {}},
        {"mini-boss", EnemyType::MiniBossBazooka, false, true, GameMode::Common, 0, 0, {50}},
        {"ordinary, chapter run", EnemyType::Bluo, false, false, GameMode::Common, 1, 0, {}},
        {"ordinary, Treasure Hunter run", EnemyType::Bluo, false, false, GameMode::TreasureHunter, 0, 0, {}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun(c.mode);
        coins.clear();
        heals.clear();
        Kill(Template(c.type, [&c](EnemyTemplate& t) {
            t.isElite = c.elite;
            t.isMiniBoss = c.miniBoss;
        }));
        EXPECT_EQ(spawnSystem->CoinsOut().size(), static_cast<std::size_t>(c.coinHeaps));
        for (const CoinDroppable* const heap : spawnSystem->CoinsOut()) {
            // The boss pays 400 in each of its three heaps, not 400 in total.
            EXPECT_EQ(heap->GetAmount(), c.type == EnemyType::BossTreasureHunter ? 400 : 10);
        }
        EXPECT_EQ(spawnSystem->MagnetsOut().size(), static_cast<std::size_t>(c.magnets));
        std::vector<int> healAmounts;
        for (const HealthDroppable* const health : spawnSystem->HealthOut()) {
            healAmounts.push_back(health->HealValue());
        }
        EXPECT_EQ(healAmounts, c.heals);
        // Ending the run clears the ground for the next row. Otherwise the boss's three heaps
        // would still be counted in the elite row, which expects none.
        ClearRun();
    }
}

TEST_F(LootDecisionTest, AMiniBossesHealthLandsAroundItWithinTheDropRing) {
    Build();
    StartRun();
    Kill(EnemyType::MiniBossBazooka, {4.0f, -2.0f});
    ASSERT_EQ(spawnSystem->HealthOut().size(), 1u);
    const engine::Vector3 at = spawnSystem->HealthOut().front()->GetTransform().Position();
    // The enemy died at (4, -2), hence the plus two on y. The test fixes only the ring, from 0.25
    // to 1.0 away, and not the spot; the 1e-4 allows for float rounding at its edges.
    const float distance = std::hypot(at.x - 4.0f, at.y + 2.0f);
    EXPECT_GE(distance, 0.25f - 1e-4f);
    EXPECT_LE(distance, 1.0f + 1e-4f);
}

// The first three fields are the input of a row, the last two what the budget should work out from
// them.
struct BudgetCase {
    int eligible;
    int dropTimes;
    int rewardAmount;
    float chance;
    int dropAmount;
};

TEST_F(LootDecisionTest, TheRandomBudgetSharesItsAmountOverItsDropsAndItsChanceOverTheEligibleEnemies) {
    setup.randomLootEnemies = {EnemyType::Bluo};
    Build();
    // The chance is drops / eligible, capped at 1, and the amount is rewardAmount / drops in whole
    // numbers. 2 / 8 gives 0.25 and 100 / 2 gives 50. 10 / 3 gives 3, and the remainder is not
    // paid. 5 / 3 is capped at 1, yet the amount is still divided by all 5 drops: 10 / 5 = 2.
    const BudgetCase cases[] = {
        {8, 2, 100, 0.25f, 50},
        {3, 3, 10, 1.0f, 3},
        {3, 5, 10, 1.0f, 2},
        {40, 1, 7, 0.025f, 7},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.eligible << " eligible, " << c.dropTimes << " drops of " << c.rewardAmount);
        // Greno is not eligible: its count does not share the chance.
        location->locationConfig->waveConfigs = {
            WaveConfigs{
                {EnemyConfig{.type = EnemyType::Bluo,
                             .count = c.eligible - 1,
                             .minRewardCount = 0,
                             .maxRewardCount = 0},
                 EnemyConfig{
                     .type = EnemyType::Greno, .count = 50, .minRewardCount = 0, .maxRewardCount = 0}}},
            WaveConfigs{{EnemyConfig{
                .type = EnemyType::Bluo, .count = 1, .minRewardCount = 0, .maxRewardCount = 0}}}};
        // Equal minimum and maximum pin the number of drops, which could otherwise vary between
        // runs. Waves and budget are both replaced while no run is going, so the next StartRun
        // works with this row's numbers.
        randomLoot->SetConfigs(Budget(LootRewardType::Gold, c.dropTimes, c.dropTimes, c.rewardAmount),
                               nullptr);
        StartRun();
        ASSERT_TRUE(randomLoot->Activated());
        const RandomLootDropUnit unit = randomLoot->LootDropsCountDict()[LootRewardType::Gold];
        EXPECT_FLOAT_EQ(unit.dropChance, c.chance);
        EXPECT_EQ(unit.dropAmount, c.dropAmount);
        EXPECT_EQ(unit.maxDropsCount, c.dropTimes);
        for (int death = 0; death < c.eligible; ++death) {
            randomLoot->SpawnRandomLoot(EnemyType::Bluo, {30.0f, 0.0f});
            // Each Greno death must leave nothing. In the row of 3 eligible and 5 drops, the
            // certain chance would otherwise bring 5 heaps where 3 are expected.
            randomLoot->SpawnRandomLoot(EnemyType::Greno, {30.0f, 0.0f});
        }
        const std::size_t drops = spawnSystem->CoinsOut().size();
        // Only a certain chance gives an exact count: the smaller of deaths and drops. Below 1 the
        // outcome is random, and the test can hold it only to the upper limit.
        if (c.chance >= 1.0f) {
            EXPECT_EQ(drops, static_cast<std::size_t>(std::min(c.eligible, c.dropTimes)));
        }
        EXPECT_LE(drops, static_cast<std::size_t>(c.dropTimes));
        for (const CoinDroppable* const coin : spawnSystem->CoinsOut()) {
            EXPECT_EQ(coin->GetAmount(), c.dropAmount);
        }
        ClearRun();
        // The budget belongs to one run: ending it switches random loot off and empties the table,
        // so no drop count carries over.
        EXPECT_FALSE(randomLoot->Activated());
        EXPECT_EQ(randomLoot->LootDropsCountDict().Count(), 0u);
    }
}

TEST_F(LootDecisionTest, ARunWithoutABudgetOrWithoutEligibleEnemiesDropsNoRandomLoot) {
    setup.randomLootEnemies = {EnemyType::Bluo};
    Build();
    // Created before the run starts, because the messages are written during StartRun. The same
    // capture serves both halves of the test.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    StartRun();
    EXPECT_TRUE(log.Contains("Don't have a Labs random loot config!"));
    EXPECT_FALSE(randomLoot->Activated());
    ClearRun();

    // The only eligible kind is still Bluo, so five Grenos make zero eligible enemies. Zero would
    // be the divisor of the drop chance, which is why this case has to end before the division.
    location->locationConfig->waveConfigs = {WaveConfigs{
        {EnemyConfig{.type = EnemyType::Greno, .count = 5, .minRewardCount = 0, .maxRewardCount = 0}}}};
    randomLoot->SetConfigs(Budget(LootRewardType::Gold, 2, 2, 10), nullptr);
    StartRun();
    EXPECT_TRUE(log.Contains("Enemies count is less or equal to 0!!!"));
    // Bluo is on the eligible list, so what stops the drop is the budget that never became active,
    // not the enemy's kind.
    randomLoot->SpawnRandomLoot(EnemyType::Bluo, {30.0f, 0.0f});
    EXPECT_TRUE(spawnSystem->CoinsOut().empty());
}

TEST_F(LootDecisionTest, GoldenGrenosTakeTheirAmountsFromTheirEntryAndOtherKindsFromTheTable) {
    presetLoot = Preset(EnemyType::GoldenGrenoGold, LootRewardType::Gold, LootRewardUnit{});
    Build();
    StartRun();
    const engine::Prefab greno = Template(EnemyType::GoldenGrenoGold);
    // The entry's range is read differently from the table's: 0 to 5 must give 1 through 5, so no
    // heap of 0 appears and the upper end is included.
    const auto entry = std::make_shared<const EnemyConfig>(EnemyConfig{
        .type = EnemyType::GoldenGrenoGold, .count = 1, .minRewardCount = 0, .maxRewardCount = 5});
    std::set<int> amounts;
    // Enough kills to see every amount. If the five are equally likely, the chance that one is
    // still missing after 80 is about 5 * 0.8^80, less than one in ten million.
    for (int i = 0; i < 80; ++i) {
        Kill(greno, {30.0f, 0.0f}, entry);
    }
    for (const CoinDroppable* const coin : spawnSystem->CoinsOut()) {
        amounts.insert(coin->GetAmount());
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4, 5}));

    // Placed without an entry, the kind takes the table's range: 2 up to 7, 7 excluded.
    for (CoinDroppable* const coin : spawnSystem->CoinsOut()) {
        // Releasing takes the first batch out of the list of coins. Without this its heaps of 1
        // would turn up among the amounts of the second batch, which must start at 2.
        coin->ForceReleaseDroppable();
    }
    amounts.clear();
    for (int i = 0; i < 80; ++i) {
        Kill(greno, {30.0f, 0.0f});
    }
    for (const CoinDroppable* const coin : spawnSystem->CoinsOut()) {
        amounts.insert(coin->GetAmount());
    }
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST_F(LootDecisionTest, PresetDropsLandAroundTheEnemyAndAnExperienceEntrySplitsIntoOrbs) {
    // The upper end is excluded, so 12 to 13 always gives 12 and the split into orbs is fixed.
    presetLoot = Preset(EnemyType::Bluo, LootRewardType::Experience, LootRewardUnit{12, 13});
    Build();
    StartRun();
    Kill(EnemyType::Bluo, {30.0f, 0.0f});
    // The kill's own orb, and 12 as one High and two Low orbs.
    std::vector<float> worth;
    // Searches the whole scene, so the orb every kill leaves is counted with the preset ones: 1 +
    // (10 + 1 + 1).
    for (const XpDroppable* const orb : world.FindObjectsOfType<XpDroppable>()) {
        worth.push_back(orb->RewardXp());
    }
    std::sort(worth.begin(), worth.end());
    EXPECT_EQ(worth, (std::vector<float>{1.0f, 1.0f, 1.0f, 10.0f}));
}

TEST_F(LootDecisionTest, HiddenGoldIsCreditedAtOnceWithoutAPickupEvenWhenItIsZero) {
    Build();
    StartRun();
    Kill(EnemyType::Bluo, {30.0f, 0.0f});
    // The 2 comes from Bluo's own data. It reaches both the coin channel and the run's loot tally,
    // while no heap is placed and no text shown.
    EXPECT_EQ(coins, std::vector<int>{2});
    EXPECT_EQ(LootOf(LootRewardType::Gold), 2.0f);
    EXPECT_TRUE(spawnSystem->CoinsOut().empty());
    EXPECT_TRUE(texts.empty());

    coins.clear();
    Kill(Template(EnemyType::Bluo,
                  [](EnemyTemplate& t) {
                      // The template holds its stats by pointer, and copying the template still
                      // shares them with the library. A new stats object is put in its place so
                      // that other Bluos keep their hidden gold.
                      auto stats = std::make_shared<EnemyStatsSO>(*t.stats);
                      stats->hiddenGoldAmount = 0;
                      t.stats = stats;
                  }),
         {30.0f, 0.0f});
    // One credit of 0, not an empty list: listeners hear of the death's gold even when there is
    // none.
    EXPECT_EQ(coins, std::vector<int>{0});
}

TEST_F(LootDecisionTest, BudgetTablesThatCouldNeverDropAreRefusedWhenRead) {
    const auto table = [](const char* kind, int minDrops, int maxDrops) {
        return nlohmann::json{{"locations",
                               {{{"locationType", "Swamp"},
                                 {"loot",
                                  {{{"lootRewardType", kind},
                                    {"minDropTimes", minDrops},
                                    {"maxDropTimes", maxDrops},
                                    {"rewardAmount", 30}}}}}}}};
    };
    // The accepted table has the same shape as the refused ones, so their refusal can come only
    // from the kind or the numbers.
    EXPECT_EQ(LocationLootContainerSo::FromJson(table("Gold", 1, 3)).locationLootConfigs.Count(), 1u);
    // Random drops need at least one drop and a maximum not below the minimum. A count of 0 could
    // not share out the amount, which is divided by the number of drops.
    const std::pair<nlohmann::json, const char*> refused[] = {
        {table("Experience", 1, 3), "the Experience entry of Swamp: experience cannot be a random drop"},
        {table("Gold", 0, 3), "the Gold entry of Swamp drops 0 to 3 times"},
        {table("Shards", 3, 2), "the Shards entry of Swamp drops 3 to 2 times"},
    };
    for (const auto& [json, message] : refused) {
        try {
            LocationLootContainerSo::FromJson(json);
            // Reached only if the reader accepts the table. The text is searched for inside the
            // error and not compared whole, so the reader may add words around it.
            ADD_FAILURE() << message;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(LootDecisionTest, APresetContainerThatLeavesOutALocationIsRefusedWhenRead) {
    // Only Labs is given, and the error has to name both the enemy kind and a location that is
    // missing.
    const nlohmann::json json{
        {"enemyType", "GoldenGrenoShards"},
        {"locations",
         {{{"locationType", "Labs"},
           {"loot", {{{"lootRewardType", "Shards"}, {"minAmount", 1}, {"maxAmount", 3}}}}}}}};
    try {
        PresetLootContainerSo::FromJson(json);
        ADD_FAILURE() << "taken";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what())
                      .find("the preset loot of GoldenGrenoShards has no table for the location Estate"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(LootDecisionTest, TheShippedLootTablesAreAllTaken) {
    // Catches errors that are logged while a load still returns an asset: the empty log at the end
    // is a check of its own, apart from the four results.
    engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);
    EXPECT_TRUE(LoadRewardsAsset<PresetLootLibrary>(world.Assets(), PresetLootLibrary::kAssetPath));
    EXPECT_TRUE(
        LoadRewardsAsset<LocationLootContainerSo>(world.Assets(), LocationLootContainerSo::kAssetPath));
    EXPECT_TRUE(LoadRewardsAsset<LocationLootEnemiesDropLimitationSo>(
        world.Assets(), LocationLootEnemiesDropLimitationSo::kAssetPath));
    EXPECT_TRUE(LoadRewardsAsset<ExperienceValuesConfigurationSo>(
        world.Assets(), ExperienceValuesConfigurationSo::kAssetPath));
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
