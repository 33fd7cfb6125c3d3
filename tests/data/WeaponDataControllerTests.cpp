/*
 * Drives WeaponDataController through its public calls and checks the outcome in memory, on the
 * shard channel, in the daily task counters, in the log and in the save file. The fixture plays
 * process restarts: a boot tears down the old session, resets the static owners and loads again
 * from the same temporary folder, so progress seen after it came from disk. Values to compare
 * across a boot are copied first, because references into the old session end with it. Starting
 * states come from a saved file or from a cloud copy, which is taken only while no weapon file
 * exists. The last test leaves the fixture and builds its own worlds around weapon tables that
 * cannot be read.
 */
#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "data/hub/DataController.h"
#include "data/hub/EconomySO.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vexium;
using save_test::Session;

namespace {

// Each session is fixed to this moment, so no daily or weekly boundary can pass between two boots
// and disturb the task counter differences.
const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);
// Must stay the name the controller itself saves under. The tests that expect no file would pass
// without proving anything if the two names drifted apart.
constexpr const char* kWeaponFile = "WeaponDataControlleroffline.dat";
// Coins per step of the evolve price: evolving from level 2 costs 50 x 3 = 150 coins in the badge
// test.
constexpr int kEvolveCoinsFactor = 50;
constexpr int kStatPriceMultiplier = 100;

// None is an open, empty slot and Closed one that is still to be opened, so a new weapon has slot
// 0 ready and five to earn.
const std::vector<AugmentType> kNewSlots = {AugmentType::None,   AugmentType::Closed, AugmentType::Closed,
                                            AugmentType::Closed, AugmentType::Closed, AugmentType::Closed};

// Runs after the old session is gone and before the next one adds its components, so that I() does
// not carry an owner over from an earlier session.
void ResetOwners() {
    DataController::ResetInstance();
    DailyWeeklyTasksDataController::ResetInstance();
    WeaponDataController::ResetInstance();
}

// The levels keep the order of the weapon's stat list. For a weapon from the table that is Damage,
// Attack Speed, Crit Chance, Knock Back, so {1, 1, 3, 1} means Crit Chance at 3.
std::vector<int> StatLevels(const WeaponVariant& weapon) {
    std::vector<int> levels;
    for (const WeaponStat& stat : weapon.Stats) {
        levels.push_back(stat.Level);
    }
    return levels;
}

std::vector<WeaponType> Types(const SaveWeaponDataClass& record) {
    std::vector<WeaponType> types;
    for (const WeaponVariant& weapon : record.WeaponList) {
        types.push_back(weapon.Type);
    }
    return types;
}

// Records the values raised on the shard channel. The channel belongs to the fixture and not to a
// session, so one listener hears all the sessions a test starts.
struct ShardsHeard {
    std::shared_ptr<IntEventChannelSO> channel = std::make_shared<IntEventChannelSO>();
    ListenerToken token;
    std::vector<int> values;
};

// The helpers that reach the world, the hub or the task counters need a running session, so a test
// calls one of the boot helpers before it uses them.
class WeaponDataControllerTest : public ::testing::Test {
protected:
    // A new process whose boot scene holds the hub, the task counters and the weapon owner, none of
    // them loaded yet.
    WeaponDataController& Start(engine::NetworkReachability network = save_test::kOffline) {
        // The old session goes first, while its owners are still registered; only then are the
        // static instances reset and a new session opened on the same folder.
        session_.reset();
        ResetOwners();
        session_.emplace(folder_.Path(), network);
        World().Clock().SetFixed(kStart);
        engine::GameObject& boot = World().CreateGameObject("PlayerData");
        boot.AddComponent<DataController>().SetEconomySO(
            std::make_shared<const EconomySO>(EconomySO{kEvolveCoinsFactor, 0}));
        boot.AddComponent<DailyWeeklyTasksDataController>();
        WeaponDataController& weapons = boot.AddComponent<WeaponDataController>();
        // The channel and the price source are handed over before any LoadData, so the owner is
        // fully wired when it loads.
        weapons.SetOnShardsValueChangedChannel(shards_.channel);
        weapons.SetStatPriceMultiplierSource(
            [](WeaponType) { return std::optional<int>(kStatPriceMultiplier); });
        return weapons;
    }

    // Starts a session and loads the hub and the task counters ahead of the weapons. Whatever
    // loading raised on the shard channel is dropped, so a test sees only the values its own calls
    // raise. The reference returned is valid until the next boot.
    WeaponDataController& Boot(engine::NetworkReachability network = save_test::kOffline) {
        WeaponDataController& weapons = Start(network);
        DataController::I()->LoadData();
        DailyWeeklyTasksDataController::I()->LoadData();
        weapons.LoadData();
        shards_.values.clear();
        return weapons;
    }

    // A session whose weapon file holds `record` as an earlier build wrote it.
    WeaponDataController& BootWithFile(const SaveWeaponDataClass& record) {
        // This session exists only to provide the data access that writes the record. Its owners
        // load nothing, so they cannot alter the file before Boot reads it in a second session.
        Start();
        EXPECT_TRUE(engine::SaveRecordFile(World().Data(), kWeaponFile, record));
        session_.reset();
        return Boot();
    }

    // A session whose weapon at `type` has the given progress, taken as a cloud copy into an empty
    // folder.
    WeaponDataController& BootWith(WeaponType type, int level, int shards,
                                   std::optional<std::vector<AugmentType>> slots = std::nullopt) {
        // With the weapon file gone, Boot yields the table defaults and SetProgress accepts the
        // edited copy. Other files in the folder stay, so task counters may carry over from one
        // case to the next, and tests compare them with a value taken beforehand.
        std::filesystem::remove(File(kWeaponFile));
        WeaponDataController& weapons = Boot();
        SaveWeaponDataClass record = weapons.Progress();
        for (WeaponVariant& weapon : record.WeaponList) {
            if (weapon.Type == type) {
                weapon.Level = level;
                weapon.ShardsAmount = shards;
                // Without slots the weapon keeps the default ones, whatever its level. A weapon
                // put at level 8 this way still has slots 1 to 5 closed.
                if (slots) {
                    weapon.AugmentSlots = *slots;
                }
            }
        }
        weapons.SetProgress(record, false);
        // Drops anything SetProgress raised, so the recorded values start empty for the call under
        // test.
        shards_.values.clear();
        return weapons;
    }

    void SetCoins(int coins) {
        DataController& hub = *DataController::I();
        // The hub is changed by amounts, not set to a value: spending the whole balance first
        // makes the reward that follows the exact new balance.
        hub.CoinsSpend(hub.Progress().CurrentCoinsAmount);
        hub.CoinsRewarded(coins, true);
    }

    // Refers to the counters of the running session. Copy the result to keep a state from before a
    // call, since a reference would show the new counts.
    const DailyWeeklyTasksDataClass& Tasks() const { return DailyWeeklyTasksDataController::I()->Progress(); }

    engine::World& World() { return session_->World(); }
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
    std::string WeaponFileBytes() const { return save_test::ReadFile(File(kWeaponFile)); }

    void SetUp() override {
        shards_.channel->onEvent->AddListener(shards_.token,
                                              [this](int value) { shards_.values.push_back(value); });
    }

    // The session ends before the owners are reset, the same order Start uses, and the next test
    // finds no instance left over.
    void TearDown() override {
        session_.reset();
        ResetOwners();
    }

    // Declared ahead of the session so that it is destroyed after it, and the folder outlasts
    // whatever still uses it.
    save_test::TempFolder folder_;
    std::optional<Session> session_;
    ShardsHeard shards_;
    // Captures across all sessions of a test, so Contains also finds texts from earlier boots.
    // Call Clear before checking that a text is absent or that it is new.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(WeaponDataControllerTest, ANewPlayerOwnsThePistolAndFiveLockedWeaponsFromTheTable) {
    struct Row {
        const char* name;
        WeaponType type;
        ItemTier tier;
        const char* description;
        int level;
    };
    // Rows stand in table order and are compared by index. The order matters elsewhere too:
    // weapons missing from a save are appended in it, and another test reaches the Sniper as entry
    // 3.
    const std::vector<Row> expected = {
        {"Pistol", WeaponType::Pistol, ItemTier::Common, "Perfectly balanced weapon.", 1},
        {"Shotgun", WeaponType::Shotgun, ItemTier::Rare, "Less range, but 100% crit in close range.", 0},
        {"Rifle", WeaponType::Rifle, ItemTier::Epic, "Enormous fire rate.", 0},
        {"Sniper", WeaponType::Sniper, ItemTier::Legendary, "Penetrates through enemies.", 0},
        {"Light Whip", WeaponType::LightWhip, ItemTier::Legendary, "Infinite energy upon enemies.", 0},
        {"Shovel", WeaponType::Lopata, ItemTier::Legendary, "Ultimate sharp edge.", 0},
    };
    // Locked weapons carry the same four stats at level 1 as the Pistol; being locked shows only
    // in the weapon level of 0.
    const std::vector<WeaponStat> stats = {{"Damage", WeaponStatsType::Damage, 1},
                                           {"Attack Speed", WeaponStatsType::AttackSpeed, 1},
                                           {"Crit Chance", WeaponStatsType::CritChance, 1},
                                           {"Knock Back", WeaponStatsType::KnockBack, 1}};

    WeaponDataController& weapons = Boot();

    EXPECT_EQ(weapons.Progress().EquippedWeapon, WeaponType::Pistol);
    ASSERT_EQ(weapons.Progress().WeaponList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const WeaponVariant& weapon = weapons.Progress().WeaponList[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(weapon.Name, expected[i].name);
        EXPECT_EQ(weapon.Type, expected[i].type);
        EXPECT_EQ(weapon.Tier, expected[i].tier);
        EXPECT_EQ(weapon.Description, expected[i].description);
        EXPECT_EQ(weapon.Level, expected[i].level);
        EXPECT_EQ(weapon.ShardsAmount, 0);
        EXPECT_EQ(weapon.AugmentSlots, kNewSlots);
        EXPECT_EQ(weapon.Stats, stats);
    }
    EXPECT_EQ(weapons.GetEquippedWeapon().Name, "Pistol");
    EXPECT_EQ(weapons.GetEquippedAugments(), kNewSlots);
}

TEST_F(WeaponDataControllerTest, AResetLogsItsTextsAndWritesNothingUntilTheFirstChange) {
    WeaponDataController& weapons = Boot();
    // Loading without a file goes through the reset, which explains why both texts appear before
    // the test calls ResetData. The defaults stay in memory and no file is written for them.
    EXPECT_TRUE(log_.Contains("There is no Weapon data!"));
    EXPECT_TRUE(log_.Contains("No Weapon data to delete."));
    EXPECT_FALSE(std::filesystem::exists(File(kWeaponFile)));

    // The silent flag keeps the channel quiet but does not stop the save, so this one call is
    // enough to create the file.
    weapons.AddWeaponShard(WeaponType::Pistol, 2, true);
    ASSERT_TRUE(std::filesystem::exists(File(kWeaponFile)));

    weapons.ResetData();
    EXPECT_TRUE(log_.Contains("Reset Weapon data complete!"));
    EXPECT_FALSE(std::filesystem::exists(File(kWeaponFile)));
    EXPECT_EQ(weapons.GetWeaponByType(WeaponType::Pistol).ShardsAmount, 0);
}

TEST_F(WeaponDataControllerTest, EveryChangeSurvivesARestart) {
    WeaponDataController& first = Boot();
    // The Sniper starts locked: the first of the three shards unlocks it at level 1 and two
    // remain. Two evolved levels then bring it to level 3, which also opens slot 1 for the augment
    // below.
    first.AddWeaponShard(WeaponType::Sniper, 3, false);
    first.EquipWeapon(WeaponType::Sniper);
    first.WeaponEvolvedByLevel(WeaponType::Sniper, 2, true);
    first.EquipAugment(1, AugmentType::Magnet);
    first.UpdateStat(WeaponStat{"Damage", WeaponStatsType::Damage, 1}, WeaponType::Sniper);
    // Requires no shards, so the Pistol goes from level 1 to 2 while holding none.
    first.WeaponEvolved(WeaponType::Pistol, 0, false);
    // A copy, because the next Boot destroys the controller behind first.
    const SaveWeaponDataClass written = first.Progress();

    const WeaponDataController& second = Boot();

    EXPECT_EQ(second.Progress(), written);
    const WeaponVariant sniper = second.GetEquippedWeapon();
    EXPECT_EQ(sniper.Type, WeaponType::Sniper);
    EXPECT_EQ(sniper.Level, 3);
    EXPECT_EQ(sniper.ShardsAmount, 2);
    EXPECT_EQ(sniper.AugmentSlots[1], AugmentType::Magnet);
    EXPECT_EQ(StatLevels(sniper), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(second.GetWeaponByType(WeaponType::Pistol).Level, 2);
}

TEST_F(WeaponDataControllerTest, ShardsUnlockALockedWeaponAndNeverGoBelowZero) {
    struct Case {
        const char* name;
        int level;
        int shards;
        int amount;
        bool silent;
        int expectedLevel;
        int expectedShards;
        int expectedTaskShards;
    };
    // Unlocking uses up one shard: 5 given to a locked weapon leave level 1 and 4 shards, while
    // the task counter takes the full 5. An unlocked weapon adds the amount as it is, 3 + 4 = 7.
    // Taking away stops at 0, so 3 - 5 leaves 0, and negative amounts do not lower the counter.
    const std::vector<Case> cases = {
        {"the first shard unlocks", 0, 0, 1, false, 1, 0, 1},
        {"the rest are kept", 0, 0, 5, false, 1, 4, 5},
        {"none changes nothing", 0, 0, 0, false, 0, 0, 0},
        {"an unlocked weapon keeps all", 2, 3, 4, false, 2, 7, 4},
        {"taking more than held leaves 0", 2, 3, -5, false, 2, 0, 0},
        {"taking from a locked weapon", 0, 0, -1, false, 0, 0, 0},
        {"silent credits raise nothing", 0, 0, 2, true, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponDataController& weapons = BootWith(WeaponType::Shotgun, c.level, c.shards);
        const int tasksBefore = Tasks().DailyCollectShards;

        weapons.AddWeaponShard(WeaponType::Shotgun, c.amount, c.silent);

        const WeaponVariant shotgun = weapons.GetWeaponByType(WeaponType::Shotgun);
        EXPECT_EQ(shotgun.Level, c.expectedLevel);
        EXPECT_EQ(shotgun.ShardsAmount, c.expectedShards);
        // A call that is not silent raises the channel once with the new total, even when the
        // amount was 0 and nothing changed. For the 5 shards above it carries 4, the amount kept,
        // not the amount given.
        EXPECT_EQ(shards_.values, c.silent ? std::vector<int>{} : std::vector<int>{c.expectedShards});
        // The silent case still counts its 2 shards: the flag concerns the channel and not the
        // daily task.
        EXPECT_EQ(Tasks().DailyCollectShards - tasksBefore, c.expectedTaskShards);
        // Boot ends the session behind weapons, so the comparison uses the copy taken above, and
        // the reference must not be used after this line.
        EXPECT_EQ(Boot().GetWeaponByType(WeaponType::Shotgun), shotgun) << "saved in every case";
    }
}

TEST_F(WeaponDataControllerTest, EvolvingOneLevelOpensSlotsOrRaisesStatsAtTheirLevels) {
    struct Case {
        int from;
        int shards;
        int required;
        std::optional<std::size_t> openedSlot;
        bool statsRaised;
    };
    // What happens depends on the level reached. Arriving at 3, 6, 9, 12 or 15 opens slot 1, 2, 3,
    // 4 or 5; arriving at 7, 8, 16 or 21 raises the stats instead. Arriving at 2 does neither.
    const std::vector<Case> cases = {
        {1, 1, 2, std::nullopt, false},
        {2, 4, 4, 1, false},
        {5, 10, 10, 2, false},
        {6, 12, 12, std::nullopt, true},
        {7, 14, 14, std::nullopt, true},
        {8, 16, 16, 3, false},
        {11, 22, 22, 4, false},
        {14, 30, 28, 5, false},
        {15, 30, 30, std::nullopt, true},
        {20, 40, 40, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        WeaponDataController& weapons = BootWith(WeaponType::Rifle, c.from, c.shards);
        const DailyWeeklyTasksDataClass tasksBefore = Tasks();

        weapons.WeaponEvolved(WeaponType::Rifle, c.required, false);

        const WeaponVariant rifle = weapons.GetWeaponByType(WeaponType::Rifle);
        EXPECT_EQ(rifle.Level, c.from + 1);
        // The price is taken without being checked. The first case holds 1 shard of the 2
        // required, evolves all the same and ends at 0; the case from 14 keeps 30 - 28 = 2.
        EXPECT_EQ(rifle.ShardsAmount, std::max(0, c.shards - c.required));
        // Only the slot tied to the level just reached opens. From level 8 slot 3 opens while
        // slots 1 and 2 stay closed, as the weapon was set up with new slots.
        std::vector<AugmentType> slots = kNewSlots;
        if (c.openedSlot) {
            slots[*c.openedSlot] = AugmentType::None;
        }
        EXPECT_EQ(rifle.AugmentSlots, slots);
        EXPECT_EQ(StatLevels(rifle), std::vector<int>(4, c.statsRaised ? 2 : 1));
        EXPECT_EQ(Tasks().DailyUpgradeWeaponTimes - tasksBefore.DailyUpgradeWeaponTimes, 1);
        // Each raised stat counts by itself, so one stat level on a weapon with four stats adds 4.
        EXPECT_EQ(Tasks().DailyUpgradeWeaponStatsTimes - tasksBefore.DailyUpgradeWeaponStatsTimes,
                  c.statsRaised ? 4 : 0);
        // Spending shards here raises nothing on the channel even though the call is not silent,
        // unlike WeaponEvolvedByLevel.
        EXPECT_TRUE(shards_.values.empty());
        EXPECT_TRUE(log_.Contains("weapon_Rifle_evolved"));
        EXPECT_EQ(Boot().GetWeaponByType(WeaponType::Rifle), rifle);
    }
}

TEST_F(WeaponDataControllerTest, EvolvingDownFloorsAtZeroAndReportsNothing) {
    WeaponDataController& weapons = BootWith(WeaponType::Rifle, 0, 0);
    const int tasksBefore = Tasks().DailyUpgradeWeaponTimes;

    // The last argument turns the step downwards. From level 0 there is nowhere to go, so the
    // level stays at 0, and a downward step is not counted as an upgrade.
    weapons.WeaponEvolved(WeaponType::Rifle, 0, true);

    EXPECT_EQ(weapons.GetWeaponByType(WeaponType::Rifle).Level, 0);
    EXPECT_EQ(Tasks().DailyUpgradeWeaponTimes, tasksBefore);
}

TEST_F(WeaponDataControllerTest, EvolvingSeveralLevelsOpensClosedSlotsAndRaisesStatsPerStatLevel) {
    const std::vector<AugmentType> equipped = {AugmentType::Ricochet, AugmentType::Shield,
                                               AugmentType::Closed,   AugmentType::Closed,
                                               AugmentType::Closed,   AugmentType::Closed};
    struct Case {
        int from;
        int amount;
        std::vector<AugmentType> slots;
        std::vector<AugmentType> expectedSlots;
        int expectedStatLevel;
    };
    // Slots open up to the level reached, not just at the levels passed: from 5 by 3 the weapon
    // arrives at 8 and slot 1, due at level 3, opens together with slot 2. Slots already holding
    // an augment keep it. Stats gain one level per stat level passed: 6, 7, 8 contains two (7 and
    // 8), so they go from 1 to 3, and 15, 16, 17 also contains two (16 and 17).
    const std::vector<Case> cases = {
        {5,
         3,
         kNewSlots,
         {AugmentType::None, AugmentType::None, AugmentType::None, AugmentType::Closed, AugmentType::Closed,
          AugmentType::Closed},
         3},
        {8,
         3,
         equipped,
         {AugmentType::Ricochet, AugmentType::Shield, AugmentType::None, AugmentType::None,
          AugmentType::Closed, AugmentType::Closed},
         3},
        {1, 0, kNewSlots, kNewSlots, 1},
        {14,
         3,
         equipped,
         {AugmentType::Ricochet, AugmentType::Shield, AugmentType::None, AugmentType::None, AugmentType::None,
          AugmentType::None},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " by " + std::to_string(c.amount));
        WeaponDataController& weapons = BootWith(WeaponType::Sniper, c.from, 6, c.slots);
        const DailyWeeklyTasksDataClass tasksBefore = Tasks();

        weapons.WeaponEvolvedByLevel(WeaponType::Sniper, c.amount, false);

        const WeaponVariant sniper = weapons.GetWeaponByType(WeaponType::Sniper);
        EXPECT_EQ(sniper.Level, c.from + c.amount);
        // Levels granted this way cost no shards, so the 6 held before are still there.
        EXPECT_EQ(sniper.ShardsAmount, 6);
        EXPECT_EQ(sniper.AugmentSlots, c.expectedSlots);
        EXPECT_EQ(StatLevels(sniper), std::vector<int>(4, c.expectedStatLevel));
        // Counts one upgrade per level and not per call, so 3 levels add 3 and an amount of 0 adds
        // none.
        EXPECT_EQ(Tasks().DailyUpgradeWeaponTimes - tasksBefore.DailyUpgradeWeaponTimes, c.amount);
        EXPECT_EQ(Tasks().DailyUpgradeWeaponStatsTimes - tasksBefore.DailyUpgradeWeaponStatsTimes,
                  4 * (c.expectedStatLevel - 1));
        // Raised once per call with the unchanged shard total, even for the case of 0 levels.
        EXPECT_EQ(shards_.values, std::vector<int>{6});
        EXPECT_EQ(Boot().GetWeaponByType(WeaponType::Sniper), sniper);
    }
}

TEST_F(WeaponDataControllerTest, ASilentRewardRaisesNoShardChannel) {
    WeaponDataController& weapons = BootWith(WeaponType::Sniper, 1, 2);

    weapons.WeaponEvolvedByLevel(WeaponType::Sniper, 1, true);

    EXPECT_EQ(weapons.GetWeaponByType(WeaponType::Sniper).Level, 2);
    EXPECT_TRUE(shards_.values.empty());
}

TEST_F(WeaponDataControllerTest, AStatUpgradeStartsFromTheStoredLevel) {
    WeaponDataController& weapons = Boot();
    // Moves Crit Chance from 1 to 2, so that the stored level differs from both the default and
    // the level passed in next.
    weapons.UpdateStat(WeaponStat{"Crit Chance", WeaponStatsType::CritChance, 1}, WeaponType::Pistol);
    // Taken after the first upgrade, so the difference checked below covers only the second one.
    const int tasksBefore = Tasks().DailyUpgradeWeaponStatsTimes;

    const WeaponStat updated =
        weapons.UpdateStat(WeaponStat{"stale", WeaponStatsType::CritChance, 9}, WeaponType::Pistol);

    // The argument only selects the stat by its type. Its name and its level 9 are ignored: the
    // stored 2 becomes 3 and the answer carries the stored name.
    EXPECT_EQ(updated, (WeaponStat{"Crit Chance", WeaponStatsType::CritChance, 3}));
    EXPECT_EQ(StatLevels(weapons.GetWeaponByType(WeaponType::Pistol)), (std::vector<int>{1, 1, 3, 1}));
    EXPECT_EQ(Tasks().DailyUpgradeWeaponStatsTimes - tasksBefore, 1);
    EXPECT_EQ(StatLevels(Boot().GetWeaponByType(WeaponType::Pistol)), (std::vector<int>{1, 1, 3, 1}));
}

TEST_F(WeaponDataControllerTest, AStatTheWeaponDoesNotCarryIsAnsweredUnchanged) {
    SaveWeaponDataClass record;
    WeaponVariant pistol;
    pistol.Name = "Pistol";
    pistol.Type = WeaponType::Pistol;
    pistol.Level = 1;
    pistol.AugmentSlots = kNewSlots;
    // Leaves the Pistol with a single stat. Loading keeps a saved weapon's stat list as it is, so
    // Knock Back is still absent when it is asked for.
    pistol.Stats = {{"Damage", WeaponStatsType::Damage, 4}};
    record.WeaponList = {pistol};
    WeaponDataController& weapons = BootWithFile(record);
    // Read after loading, because loading completes the list with the five other weapons and saves
    // it. Only then does a later difference point to UpdateStat.
    const std::string before = WeaponFileBytes();

    const WeaponStat asked{"Knock Back", WeaponStatsType::KnockBack, 7};
    EXPECT_EQ(weapons.UpdateStat(asked, WeaponType::Pistol), asked);

    EXPECT_EQ(weapons.GetWeaponByType(WeaponType::Pistol).Stats, pistol.Stats);
    EXPECT_EQ(WeaponFileBytes(), before);
}

TEST_F(WeaponDataControllerTest, AugmentsGoIntoTheEquippedWeaponsSlots) {
    WeaponDataController& weapons = Boot();
    // One shard is just enough to unlock the Shotgun, leaving it at level 1 with none.
    weapons.AddWeaponShard(WeaponType::Shotgun, 1, true);
    weapons.EquipWeapon(WeaponType::Shotgun);
    EXPECT_TRUE(log_.Contains("weapon_Shotgun_equipped"));

    weapons.EquipAugment(0, AugmentType::IceRounds);
    EXPECT_TRUE(log_.Contains("augment_IceRounds_equipped"));
    const std::vector<AugmentType> slots = weapons.GetEquippedAugments();
    EXPECT_EQ(slots.front(), AugmentType::IceRounds);
    EXPECT_EQ(weapons.GetWeaponByType(WeaponType::Pistol).AugmentSlots, kNewSlots);

    // Both texts logged so far end in "_equipped" and would make the check below fail.
    log_.Clear();
    weapons.EquipAugment(0, AugmentType::None);
    EXPECT_EQ(weapons.GetEquippedAugments(), kNewSlots);
    EXPECT_FALSE(log_.Contains("_equipped")) << "emptying a slot sends nothing";
    EXPECT_EQ(Boot().GetEquippedAugments(), kNewSlots);
}

TEST_F(WeaponDataControllerTest, ASlotOutsideTheWeaponChangesAndSavesNothing) {
    // One below the first slot, one past the last of the six, and one far outside.
    for (const int slot : {-1, 6, 100}) {
        SCOPED_TRACE(slot);
        std::filesystem::remove(File(kWeaponFile));
        WeaponDataController& weapons = Boot();

        weapons.EquipAugment(slot, AugmentType::Magnet);

        EXPECT_EQ(weapons.GetEquippedAugments(), kNewSlots);
        EXPECT_FALSE(std::filesystem::exists(File(kWeaponFile)));
    }
}

TEST_F(WeaponDataControllerTest, ATypeTheListDoesNotHoldChangesNothing) {
    // A value that no weapon in the list has, so each lookup by type comes back without a match.
    const auto unknown = static_cast<WeaponType>(9);
    WeaponDataController& weapons = Boot();
    const SaveWeaponDataClass before = weapons.Progress();

    weapons.EquipWeapon(unknown);
    weapons.AddWeaponShard(unknown, 3, false);
    weapons.WeaponEvolved(unknown, 0, false);
    weapons.WeaponEvolvedByLevel(unknown, 2, false);
    const WeaponStat asked{"Damage", WeaponStatsType::Damage, 1};
    EXPECT_EQ(weapons.UpdateStat(asked, unknown), asked);

    EXPECT_EQ(weapons.Progress(), before);
    // An unmatched type is answered with a default weapon, so callers cannot tell from the call
    // itself that it was not found.
    EXPECT_EQ(weapons.GetWeaponByType(unknown), WeaponVariant{});
    EXPECT_TRUE(shards_.values.empty());
    // No file existed before these calls, so its absence shows that none of them saved.
    EXPECT_FALSE(std::filesystem::exists(File(kWeaponFile)));
}

TEST_F(WeaponDataControllerTest, TheEvolveBadgeLightsFromTheExactPrice) {
    struct Case {
        const char* name;
        int level;
        int shards;
        int coins;
        bool lit;
    };
    // From level 2 the price is 4 shards and 50 x 3 = 150 coins. Both are compared inclusively:
    // exactly 4 and 150 light the badge, while 149 coins or 3 shards do not.
    const std::vector<Case> cases = {
        {"shards and coins exactly enough", 2, 4, kEvolveCoinsFactor * 3, true},
        {"one coin short", 2, 4, kEvolveCoinsFactor * 3 - 1, false},
        {"one shard short", 2, 3, kEvolveCoinsFactor * 3, false},
        {"a locked weapon holds no shards", 0, 0, kEvolveCoinsFactor * 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponDataController& weapons = BootWith(WeaponType::Rifle, c.level, c.shards);
        // The Pistol at level 1 with no shards never passes.
        SetCoins(c.coins);

        EXPECT_EQ(weapons.IsAtLeastOneWeaponAvailableToEvolve(), c.lit);
    }
}

TEST_F(WeaponDataControllerTest, StatBadgesFollowTheWeaponLevelTheStatLevelAndTheCoins) {
    struct Case {
        const char* name;
        int weaponLevel;
        WeaponStatsType stat;
        int statLevel;
        int coins;
        bool lit;
    };
    // The stat price from stat level S is kStatPriceMultiplier x (S + 1); the badge lights from 10 coins
    // below it.
    const std::vector<Case> cases = {
        {"damage never", 30, WeaponStatsType::Damage, 1, 1000000, false},
        {"attack speed below level 2", 1, WeaponStatsType::AttackSpeed, 1, 1000000, false},
        {"attack speed at level 2", 2, WeaponStatsType::AttackSpeed, 1, 190, true},
        {"attack speed 11 coins short", 2, WeaponStatsType::AttackSpeed, 1, 189, false},
        {"crit chance below level 3", 2, WeaponStatsType::CritChance, 1, 1000000, false},
        {"crit chance at stat level 34", 3, WeaponStatsType::CritChance, 34, 3490, true},
        {"crit chance at stat level 35", 3, WeaponStatsType::CritChance, 35, 1000000, false},
        {"knock back below level 4", 3, WeaponStatsType::KnockBack, 1, 1000000, false},
        {"knock back at level 4", 4, WeaponStatsType::KnockBack, 2, 290, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWeaponDataClass record;
        WeaponVariant rifle;
        rifle.Type = WeaponType::Rifle;
        rifle.Level = c.weaponLevel;
        rifle.AugmentSlots = kNewSlots;
        // A single stat on the weapon means that a lit badge can only come from the rule under
        // test.
        rifle.Stats = {{"stat", c.stat, c.statLevel}};
        record.WeaponList = {rifle};
        std::filesystem::remove(File(kWeaponFile));
        WeaponDataController& weapons = BootWithFile(record);
        SetCoins(c.coins);

        EXPECT_EQ(weapons.IsAtLeastWeaponStatAvailableToUpgrade(WeaponType::Rifle), c.lit);
        // The defaults added behind it have all stats at 1 and light nothing below weapon level 2.
        EXPECT_EQ(weapons.IsAtLeasOneWeaponStatAvailableToUpgrade(), c.lit);
    }
}

TEST_F(WeaponDataControllerTest, NoStatBadgeLightsWithoutTheWeaponsStatPrice) {
    WeaponDataController& weapons = BootWith(WeaponType::Pistol, 10, 0);
    SetCoins(1000000);
    // Shows that level and coins are sufficient while a price is available, so the dark badges
    // below can only come from the missing one.
    ASSERT_TRUE(weapons.IsAtLeastWeaponStatAvailableToUpgrade(WeaponType::Pistol));

    // An empty optional means that the weapon has no price. It must not be read as a price of 0,
    // which any balance would cover.
    weapons.SetStatPriceMultiplierSource([](WeaponType) { return std::optional<int>(); });

    EXPECT_FALSE(weapons.IsAtLeastWeaponStatAvailableToUpgrade(WeaponType::Pistol));
    EXPECT_FALSE(weapons.IsAtLeasOneWeaponStatAvailableToUpgrade());
}

TEST_F(WeaponDataControllerTest, ASavedListIsMatchedByWeaponTypeAndKeepsItsOrder) {
    // The one-letter names and the single stat differ from the table, which makes it visible
    // whether a loaded entry came from the save or from the defaults. Entries at level 0 hold no
    // shards, since loading would otherwise unlock them and change the level.
    auto saved = [](WeaponType type, int level, int shards, const char* name) {
        WeaponVariant weapon;
        weapon.Name = name;
        weapon.Type = type;
        weapon.Level = level;
        weapon.ShardsAmount = shards;
        weapon.AugmentSlots = kNewSlots;
        weapon.Stats = {{"Damage", WeaponStatsType::Damage, level}};
        return weapon;
    };
    struct Case {
        const char* name;
        std::vector<WeaponVariant> list;
        std::vector<WeaponType> expectedOrder;
    };
    using W = WeaponType;
    // Saved entries come first in their own order, then the missing types in table order. Of a
    // type saved twice the first entry stays, and a type outside the table is dropped: the save
    // with type 42 and the Sniper loads as the Sniper followed by the five defaults.
    const std::vector<Case> cases = {
        {"reordered",
         {saved(W::Rifle, 2, 0, "r"), saved(W::Pistol, 4, 1, "p"), saved(W::Sniper, 3, 0, "s"),
          saved(W::Shotgun, 1, 0, "g"), saved(W::Lopata, 0, 0, "l"), saved(W::LightWhip, 0, 0, "w")},
         {W::Rifle, W::Pistol, W::Sniper, W::Shotgun, W::Lopata, W::LightWhip}},
        {"short",
         {saved(W::Sniper, 3, 0, "s"), saved(W::Pistol, 4, 1, "p")},
         {W::Sniper, W::Pistol, W::Shotgun, W::Rifle, W::LightWhip, W::Lopata}},
        {"a type twice",
         {saved(W::Sniper, 3, 0, "s"), saved(W::Sniper, 9, 9, "stale"), saved(W::Pistol, 4, 1, "p")},
         {W::Sniper, W::Pistol, W::Shotgun, W::Rifle, W::LightWhip, W::Lopata}},
        {"an unknown type",
         {saved(static_cast<W>(42), 5, 5, "?"), saved(W::Sniper, 3, 0, "s")},
         {W::Sniper, W::Pistol, W::Shotgun, W::Rifle, W::LightWhip, W::Lopata}},
        {"empty", {}, {W::Pistol, W::Shotgun, W::Rifle, W::Sniper, W::LightWhip, W::Lopata}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWeaponDataClass record;
        record.WeaponList = c.list;
        // Stays equipped in the empty case too, where the Sniper comes from the defaults and is
        // locked: loading does not fall back to the Pistol.
        record.EquippedWeapon = WeaponType::Sniper;
        std::filesystem::remove(File(kWeaponFile));

        const WeaponDataController& weapons = BootWithFile(record);
        // A copy, because the Boot at the end of the loop destroys the controller it came from.
        const SaveWeaponDataClass loaded = weapons.Progress();

        EXPECT_EQ(Types(loaded), c.expectedOrder);
        EXPECT_EQ(loaded.EquippedWeapon, WeaponType::Sniper);
        for (const WeaponVariant& weapon : loaded.WeaponList) {
            // Takes the first match on purpose: for the type saved twice it is the entry at level
            // 3, so a loaded "stale" entry fails the comparison.
            const auto first = std::find_if(c.list.begin(), c.list.end(), [&weapon](const WeaponVariant& s) {
                return s.Type == weapon.Type;
            });
            if (first != c.list.end()) {
                EXPECT_EQ(weapon, *first) << "the first saved entry of a type, with its saved texts";
            } else {
                EXPECT_EQ(weapon, *weapons.GetDataTable()->FindDefaultWeapon(weapon.Type));
            }
        }
        EXPECT_EQ(Boot().Progress(), loaded) << "the matched list is what the file holds";
    }
}

TEST_F(WeaponDataControllerTest, ALockedSavedWeaponHoldingShardsLoadsUnlocked) {
    WeaponDataController& defaults = Boot();
    SaveWeaponDataClass record = defaults.Progress();
    // Entry 3 is the Sniper in table order, still at level 0. Loading applies the same unlock as
    // receiving shards: one of the three is used up and two remain.
    record.WeaponList[3].ShardsAmount = 3;

    const WeaponVariant sniper = BootWithFile(record).GetWeaponByType(WeaponType::Sniper);

    EXPECT_EQ(sniper.Level, 1);
    EXPECT_EQ(sniper.ShardsAmount, 2);
}

TEST_F(WeaponDataControllerTest, ACloudCopyIsTakenOnlyWithoutALocalFile) {
    SaveWeaponDataClass cloud;
    WeaponVariant lopata;
    lopata.Name = "Shovel";
    lopata.Type = WeaponType::Lopata;
    lopata.Level = 7;
    lopata.AugmentSlots = kNewSlots;
    // One weapon only, without stats, at a level the defaults do not have. It has to arrive
    // unchanged while the other five are filled in.
    cloud.WeaponList = {lopata};
    cloud.EquippedWeapon = WeaponType::Lopata;

    WeaponDataController& empty = Boot();
    empty.SetProgress(cloud, false);
    EXPECT_EQ(empty.GetEquippedWeapon(), lopata);
    EXPECT_EQ(empty.Progress().WeaponList.size(), 6U) << "completed from the table";
    const std::string written = WeaponFileBytes();

    // The first copy was saved, so the next Boot finds a local file. Level 30 would show if this
    // second copy were taken in spite of it; level 7 shows that the file won.
    cloud.WeaponList[0].Level = 30;
    WeaponDataController& existing = Boot();
    existing.SetProgress(cloud, false);

    EXPECT_EQ(existing.GetEquippedWeapon().Level, 7);
    EXPECT_EQ(WeaponFileBytes(), written);
}

TEST_F(WeaponDataControllerTest, ACloudCopyWithValuesOutOfRangeIsRefused) {
    struct Case {
        const char* name;
        std::function<void(SaveWeaponDataClass&)> spoil;
    };
    // Each entry spoils one field of a copy that is otherwise valid, so a refusal can be traced to
    // that field. One bad value anywhere refuses the whole copy; nothing is clamped and no single
    // weapon is left out.
    const std::vector<Case> cases = {
        {"the equipped weapon is none of the six",
         [](SaveWeaponDataClass& c) { c.EquippedWeapon = static_cast<WeaponType>(6); }},
        {"a negative level", [](SaveWeaponDataClass& c) { c.WeaponList[0].Level = -1; }},
        {"negative shards", [](SaveWeaponDataClass& c) { c.WeaponList[0].ShardsAmount = -3; }},
        {"a tier no item has",
         [](SaveWeaponDataClass& c) { c.WeaponList[0].Tier = static_cast<ItemTier>(9); }},
        {"a slot holding no augment",
         [](SaveWeaponDataClass& c) { c.WeaponList[0].AugmentSlots[1] = static_cast<AugmentType>(22); }},
        {"a slot too many",
         [](SaveWeaponDataClass& c) { c.WeaponList[0].AugmentSlots.push_back(AugmentType::None); }},
        {"a stat no weapon has",
         [](SaveWeaponDataClass& c) { c.WeaponList[0].Stats[0].Type = static_cast<WeaponStatsType>(4); }},
        {"a negative stat level", [](SaveWeaponDataClass& c) { c.WeaponList[0].Stats[0].Level = -1; }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File(kWeaponFile));
        WeaponDataController& weapons = Boot();
        SaveWeaponDataClass cloud = weapons.Progress();
        // Level 9 marks the copy: if it were taken, the Pistol would no longer be at level 1. It
        // is set before the spoiling so that it does not overwrite the negative level of the
        // second case.
        cloud.WeaponList[0].Level = 9;
        c.spoil(cloud);
        // Without this the warning from an earlier case would satisfy the check at the end of this
        // one.
        log_.Clear();

        weapons.SetProgress(cloud, false);

        EXPECT_EQ(weapons.GetEquippedWeapon().Type, WeaponType::Pistol) << c.name;
        EXPECT_EQ(weapons.GetEquippedWeapon().Level, 1) << c.name << ": the defaults stay";
        EXPECT_FALSE(std::filesystem::exists(File(kWeaponFile))) << c.name;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Refused a cloud copy")) << c.name;
    }
}

TEST_F(WeaponDataControllerTest, SpriteLookupsTakeTheFirstRowOfTheType) {
    WeaponDataController& weapons = Boot();
    EXPECT_EQ(weapons.GetWeaponSpriteByType(WeaponType::Rifle), "") << "no sprite asset";
    EXPECT_EQ(weapons.GetWeaponSOByType(WeaponType::Rifle), nullptr) << "no config asset";

    // Rifle appears twice to show that the first row wins. Sniper has no row and is answered with
    // an empty name, the same answer as having no sprite asset at all.
    weapons.SetWeaponSpritesSO(std::make_shared<const WeaponSpritesSO>(WeaponSpritesSO{
        {{WeaponType::Rifle, "rifle"}, {WeaponType::Rifle, "rifle-old"}, {WeaponType::Pistol, "pistol"}}}));

    EXPECT_EQ(weapons.GetWeaponSpriteByType(WeaponType::Rifle), "rifle");
    EXPECT_EQ(weapons.GetWeaponSpriteByType(WeaponType::Sniper), "");
}

// A build whose weapon table cannot be read must not take the saved weapons for unknown ones and
// write the file without them.
TEST(WeaponDataTableTests, AWeaponFileOutlivesABuildWithoutASoundTable) {
    // The pair holds a case name and the text of the table file; a null text means that no file is
    // created.
    const std::vector<std::pair<const char*, const char*>> broken = {
        {"missing", nullptr},
        {"not json", "{ weapons: "},
        {"a field missing", R"({"augmentSlots": ["None"], "weaponStats": [], "weapons": []})"},
        {"an unknown weapon type",
         R"({"augmentSlots": ["None"], "weaponStats": [], "weapons": [{"name": "X", "type": "Laser",
             "tier": "Common", "description": "", "level": 1}], "slotOpeningLevels": [], "statLevels": [],
             "everyLevelIsStatLevelFrom": 16, "evolveShardsToUnlock": 1, "evolveShardsPerLevel": 2,
             "statBadge": {"coinsBelowPrice": 10, "rules": []}})"},
    };
    save_test::TempFolder data;
    // Not a real record: the test compares only the bytes, so any rewrite or removal of the file
    // shows up.
    const std::string intact = "a weapon file of an earlier session";
    save_test::WriteFile(data.Path() / kWeaponFile, intact);
    for (const auto& [name, text] : broken) {
        SCOPED_TRACE(name);
        save_test::TempFolder assets;
        std::filesystem::create_directories(assets.Path() / "Data");
        if (text != nullptr) {
            save_test::WriteFile(assets.Path() / "Data" / "Weapons.json", text);
        }
        // Set up before the world, because the controller reports the table error as soon as it is
        // added as a component.
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        ResetOwners();
        const GameInstance process; // each case is a new process
        engine::WorldSettings settings;
        settings.dataRoot = data.Path();
        settings.assetsRoot = assets.Path();
        {
            engine::World world(settings);
            WeaponDataController& weapons =
                world.CreateGameObject("PlayerData").AddComponent<WeaponDataController>();

            // A table that fails to parse leaves no table at all, rather than one with the rows
            // that could be read.
            EXPECT_EQ(weapons.GetDataTable(), nullptr);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data/Weapons"));
            // Without a table there are no defaults to complete or replace the saved list with, so
            // loading and resetting both throw before the file is touched.
            EXPECT_THROW(weapons.LoadData(), std::runtime_error);
            EXPECT_THROW(weapons.ResetData(), std::runtime_error);
            // These two return without throwing, and they must not save either: the owner holds no
            // loaded progress, and writing it would replace the player's weapons.
            weapons.AddWeaponShard(WeaponType::Pistol, 1, false);
            weapons.SetProgress(SaveWeaponDataClass{}, true);
        }
        ResetOwners();
        // Checked once the world is destroyed, so a save made during its teardown would be caught
        // as well.
        EXPECT_EQ(save_test::ReadFile(data.Path() / kWeaponFile), intact);
    }
}

} // namespace
