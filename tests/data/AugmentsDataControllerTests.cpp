/*
 * Drives AugmentsDataController through real sessions over a temporary folder and checks its
 * augment list, its save file, the shard channel, the daily task counters and the log. The fixture
 * rebuilds the whole world on each boot but keeps the folder, so booting again stands for
 * restarting the game and reading back what was written. Most tests start from a saved record or
 * from no file, make one change, check it in memory and then boot once more to check it on disk.
 * The last test works without the fixture and feeds broken definition tables to a bare world.
 * Order matters throughout: definitions are initialized before progress is loaded, and any
 * controller reference dies with the next boot.
 */
#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/hub/EconomySO.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace vexium;
using save_test::Session;

namespace {

// Each session's clock is fixed at this moment, so results do not depend on the time of the
// machine that runs the tests.
const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);
// Has to match the file name the controller itself uses. With another name the records written by
// BootWithFile would not be loaded, and the checks for a missing file would pass without proving
// anything.
constexpr const char* kAugmentFile = "AugmentDataControlleroffline.dat";
// Passed to the economy settings in Start. The badge test multiplies it by the next level, so
// reaching level 4 costs 40 * 4 = 160 coins.
constexpr int kEvolveCoinsFactor = 40;

using A = AugmentType;

// These controllers are reached through static instances, which outlive a world. Every new session
// has to clear them first so that its own components can take their place.
void ResetOwners() {
    DataController::ResetInstance();
    DailyWeeklyTasksDataController::ResetInstance();
    AugmentsDataController::ResetInstance();
}

// Reduces a record to its types in list order, so one comparison covers order, gaps and duplicates
// at once.
std::vector<AugmentType> Types(const SaveAugmentDataClass& record) {
    std::vector<AugmentType> types;
    for (const AugmentVariant& augment : record.AugmentsList) {
        types.push_back(augment.Type);
    }
    return types;
}

// Order of the definition table, which is also the order of a new player's list. The saved-list
// test appends from it and the reset test compares with it, so a new augment has to be added here
// and in the expected rows below.
const std::vector<AugmentType> kDefaultOrder = {
    A::Ricochet,       A::DoubleWeapon,  A::AirStrike,    A::BoneBreaker, A::ExplodingEnemy,
    A::Waiver,         A::FireDamage,    A::IceRounds,    A::Knuckles,    A::Headshot,
    A::ExplodingRound, A::Penetrate,     A::DeathBullets, A::ReloadTaser, A::ClipRelease,
    A::ToxicVenom,     A::BrainDerailer, A::KillerDrone,  A::Magnet,      A::Shield,
};

// Builds an augment as an outdated save would hold it. Name, description and the maximum of 99
// deliberately differ from every definition, so a test can tell whether loading replaced them and
// kept only level and shards.
AugmentVariant Saved(AugmentType type, int level, int shards) {
    AugmentVariant augment;
    augment.Name = "an old name";
    augment.Description = "an old description";
    augment.Type = type;
    augment.MaxLevel = 99;
    augment.Level = level;
    augment.ShardsAmount = shards;
    return augment;
}

// Holds one session at a time over a folder that lives as long as the test. The folder is declared
// before the session and the channel before its token, so destruction in reverse order removes the
// users first.
class AugmentsDataControllerTest : public ::testing::Test {
protected:
    // Builds the world and its components but loads nothing, which leaves the controller without
    // definitions. The old session is destroyed before the static instances are cleared and the
    // new one is created. Tests that need a usable controller call Boot instead.
    AugmentsDataController& Start() {
        session_.reset();
        ResetOwners();
        session_.emplace(folder_.Path(), save_test::kOffline);
        World().Clock().SetFixed(kStart);
        engine::GameObject& boot = World().CreateGameObject("PlayerData");
        // The hub receives a fixed economy here, so evolve prices in the tests come from
        // kEvolveCoinsFactor and not from a game asset.
        boot.AddComponent<DataController>().SetEconomySO(
            std::make_shared<const EconomySO>(EconomySO{0, kEvolveCoinsFactor}));
        boot.AddComponent<DailyWeeklyTasksDataController>();
        AugmentsDataController& augments = boot.AddComponent<AugmentsDataController>();
        // The same channel object is handed to every new controller, so the listener added once in
        // SetUp keeps hearing events across restarts.
        augments.SetOnShardsValueChangedChannel(shards_);
        return augments;
    }

    // Simulates a game start on whatever files the folder holds. It destroys the previous session,
    // so references returned by earlier calls dangle afterwards; tests that compare across a
    // restart copy the values first.
    AugmentsDataController& Boot() {
        AugmentsDataController& augments = Start();
        DataController::I()->LoadData();
        DailyWeeklyTasksDataController::I()->LoadData();
        // Initialize has to come before LoadData, because loading matches saved progress against
        // the definitions and throws std::runtime_error when they are not there.
        augments.Initialize();
        augments.LoadData();
        // Drops anything raised on the channel during loading, so heard_ holds only the events
        // caused by the test's own calls.
        heard_.clear();
        return augments;
    }

    // A session whose augment file holds `record` as an earlier build wrote it.
    AugmentsDataController& BootWithFile(const SaveAugmentDataClass& record) {
        // A world is needed only for its data settings when the record is written. It is closed
        // again before Boot, so the controller under test reads the record from disk like any
        // other save.
        Start();
        // EXPECT is used because an ASSERT macro returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(engine::SaveRecordFile(World().Data(), kAugmentFile, record));
        session_.reset();
        return Boot();
    }

    // A session in a folder without an augment file, whose augment of `type` has this progress.
    AugmentsDataController& BootWith(AugmentType type, int level, int shards) {
        // Only the augment file is removed. Whatever the other controllers have saved stays in the
        // folder from case to case, which is why the tests compare task counters before and after
        // a call and do not expect absolute numbers.
        std::filesystem::remove(File(kAugmentFile));
        return BootWithFile(SaveAugmentDataClass{{Saved(type, level, shards)}});
    }

    // Spends the whole balance before rewarding, because coins left from an earlier case would
    // otherwise be added on top. After a balance of 160, SetCoins(159) gives 159 and not 319.
    void SetCoins(int coins) {
        DataController& hub = *DataController::I();
        hub.CoinsSpend(hub.Progress().CurrentCoinsAmount);
        hub.CoinsRewarded(coins, true);
    }

    const DailyWeeklyTasksDataClass& Tasks() const { return DailyWeeklyTasksDataController::I()->Progress(); }

    engine::World& World() { return session_->World(); }
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
    std::string AugmentFileBytes() const { return save_test::ReadFile(File(kAugmentFile)); }

    void SetUp() override {
        // Records the value of each event in order, so tests can check both how many events were
        // raised and what they carried.
        shards_->onEvent->AddListener(token_, [this](int value) { heard_.push_back(value); });
    }

    void TearDown() override {
        // The session goes first, so the components are destroyed before their static instances
        // are cleared and nothing of this test reaches the next one.
        session_.reset();
        ResetOwners();
    }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    std::shared_ptr<IntEventChannelSO> shards_ = std::make_shared<IntEventChannelSO>();
    ListenerToken token_;
    std::vector<int> heard_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(AugmentsDataControllerTest, ANewPlayerOwnsTheTwentyAugmentsLockedWithTheirDefinitions) {
    struct Row {
        AugmentType type;
        const char* name;
        ItemTier tier;
        AugmentClass augmentClass;
        int maxLevel;
        const char* description;
        std::vector<AugmentStat> stats;
    };
    using T = ItemTier;
    using C = AugmentClass;
    // Rows stand in table order and are compared by index. Each stat lists its name, its value at
    // level 1, the step per further level and whether it is a percentage. Texts are compared
    // exactly, including the space at the end of the Waiver description.
    const std::vector<Row> expected = {
        {A::Ricochet,
         "Ricochet",
         T::Common,
         C::Destruction,
         25,
         "Bullets will Ricochet through your enemies",
         {{"Nr. of Ricochets", 1, 1, false}, {"Ricochet Damage", 10, 5, true}}},
        {A::DoubleWeapon,
         "Double Weapon",
         T::Epic,
         C::Destruction,
         19,
         "Duplicate your weapon and shoot two-handed",
         {{"Second weapon DMG", 10, 5, true}}},
        {A::AirStrike,
         "AirStrike",
         T::Epic,
         C::Ruination,
         24,
         "Air to ground missiles will be launched on enemies",
         {{"Nr. of Rockets", 3, 1, false}, {"Rockets DMG", 100, 10, true}}},
        {A::BoneBreaker,
         "Bone Breaker",
         T::Rare,
         C::Rampage,
         19,
         "Hard Bullets to break enemies legs",
         {{"Slow effect", 20, 5, true}, {"Trigger chance", 5, 5, true}}},
        {A::ExplodingEnemy,
         "Exploding Enemy",
         T::Rare,
         C::Ruination,
         34,
         "Bullets will explode your enemies to deal area Damage",
         {{"Area DMG", 10, 5, true}, {"Trigger chance", 15, 5, true}}},
        {A::Waiver,
         "Waiver",
         T::Legendary,
         C::Resistance,
         18,
         "Magnetic field will push enemies away from you ",
         {{"Trigger chance", 10, 5, true}}},
        {A::FireDamage,
         "Fire Damage",
         T::Rare,
         C::Supremacy,
         33,
         "Bullets that will apply burning effect on enemies",
         {{"Fire DMG", 10, 5, true}, {"Trigger chance", 15, 5, false}}},
        {A::IceRounds,
         "Ice Rounds",
         T::Epic,
         C::Supremacy,
         31,
         "Bullets that will freeze the enemies on the spot",
         {{"Stan duration", 1, 1, false}, {"Trigger chance", 5, 5, false}}},
        {A::Knuckles,
         "Knuckles",
         T::Common,
         C::Rampage,
         20,
         "You can attack your enemies in close range",
         {{"Knuckles DMG", 25, 5, true}}},
        {A::Headshot,
         "Headshot",
         T::Common,
         C::Destruction,
         25,
         "Bullets can kill enemies from one shot",
         {{"Trigger chance", 5, 1, false}}},
        {A::ExplodingRound,
         "Exploding Round",
         T::Common,
         C::Ruination,
         33,
         "Bullets that explodes at impact to deal bonus area Damage",
         {{"Area DMG", 50, 10, true}, {"Trigger chance", 10, 5, true}}},
        {A::Penetrate,
         "Penetrate",
         T::Epic,
         C::Destruction,
         37,
         "Bullets will penetrate the enemies",
         {{"Penetration DMG", 10, 5, true}, {"Trigger chance", 10, 5, false}}},
        {A::DeathBullets,
         "Death Bullets",
         T::Rare,
         C::Ruination,
         37,
         "Upon death, enemies will spawn 6 bullets",
         {{"Bullet DMG", 20, 5, true}, {"Trigger chance", 10, 5, true}}},
        {A::ReloadTaser,
         "Reload Taser",
         T::Legendary,
         C::Rampage,
         37,
         "Enemies will be electrocuted and stunned when reloading",
         {{"Electric DMG", 15, 5, true}, {"Trigger chance", 10, 5, true}}},
        {A::ClipRelease,
         "Clip Release",
         T::Epic,
         C::Resistance,
         37,
         "Your last bullet can trigger 15 shots around you",
         {{"Shots DMG", 20, 5, true}, {"Trigger chance", 15, 5, true}}},
        {A::ToxicVenom,
         "Toxic Venom",
         T::Common,
         C::Supremacy,
         37,
         "Killing an enemy can inflict toxic effect around",
         {{"Venom DMG", 10, 5, true}, {"Trigger chance", 10, 5, true}}},
        {A::BrainDerailer,
         "Brain Derailer",
         T::Rare,
         C::Supremacy,
         37,
         "Killing an enemy can scare the enemies around",
         {{"Fear time", 1, 1, false}, {"Trigger chance", 10, 5, true}}},
        {A::KillerDrone,
         "Killer Drone",
         T::Legendary,
         C::Resistance,
         37,
         "A friendly drone that shoots enemies",
         {{"Drone DMG", 10, 5, false}}},
        {A::Magnet,
         "Magnet",
         T::Rare,
         C::Resistance,
         15,
         "Increase droppables collection radius. You're a magnet!",
         {{"Radius", 1.8f, 0.15f, false}}},
        {A::Shield,
         "Shield",
         T::Legendary,
         C::Resistance,
         15,
         "Protects from attacks, You're invincible!",
         {{"Restore Interval", 60, -0.9f, false}, {"HP percent", 0.2f, 0.025f, true}}},
    };

    const AugmentsDataController& augments = Boot();

    EXPECT_TRUE(log_.Contains("There is no Augment data!"));
    // An ASSERT, because the loop below indexes the controller's list by the expected size and
    // would read past the end of a shorter one.
    ASSERT_EQ(augments.Progress().AugmentsList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const AugmentVariant& augment = augments.Progress().AugmentsList[i];
        const Row& row = expected[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(augment.Type, row.type);
        EXPECT_EQ(augment.Name, row.name);
        EXPECT_EQ(augment.Tier, row.tier);
        EXPECT_EQ(augment.Class, row.augmentClass);
        EXPECT_EQ(augment.MaxLevel, row.maxLevel);
        EXPECT_EQ(augment.Description, row.description);
        EXPECT_EQ(augment.Stats, row.stats) << "exact floats, as the nearest floats to the decimals";
        EXPECT_EQ(augment.Level, 0);
        EXPECT_EQ(augment.ShardsAmount, 0);
    }
}

TEST_F(AugmentsDataControllerTest, AStatLineShowsItsValueForALevel) {
    const AugmentsDataController& augments = Boot();
    const AugmentVariant airStrike = augments.GetAugmentByType(A::AirStrike);
    ASSERT_EQ(airStrike.Stats.size(), 2U);
    EXPECT_EQ(airStrike.Stats[1].Name, "Rockets DMG");
    // The first value belongs to level 1, so level 3 adds two steps: 100 + 2 * 10 = 120.
    EXPECT_FLOAT_EQ(airStrike.Stats[1].ValueAtLevel(3), 120.0f);
    EXPECT_TRUE(airStrike.Stats[1].IsPercentage);
    // A negative step shortens the interval as the level rises: ten steps from level 1 to level 11
    // give 60 - 10 * 0.9 = 51.
    EXPECT_FLOAT_EQ(augments.GetAugmentByType(A::Shield).Stats[0].ValueAtLevel(11), 51.0f);
}

TEST_F(AugmentsDataControllerTest, ShardsOfALockedAugmentWaitForTheGridToUnlockIt) {
    AugmentsDataController& augments = Boot();
    const int tasksBefore = Tasks().DailyCollectShards;

    EXPECT_TRUE(augments.AddAugmentShard(A::Magnet, 1, false));

    // Crediting shards does not unlock by itself while the game runs; the level stays 0 until
    // UnlockAugment is called. Loading a save in this state is different and does unlock it, as a
    // later test shows.
    EXPECT_EQ(augments.GetAugmentByType(A::Magnet).Level, 0);
    EXPECT_EQ(augments.GetAugmentByType(A::Magnet).ShardsAmount, 1);
    EXPECT_EQ(heard_, std::vector<int>{1});
    EXPECT_EQ(Tasks().DailyCollectShards - tasksBefore, 1);

    augments.UnlockAugment(A::Magnet);
    EXPECT_EQ(augments.GetAugmentByType(A::Magnet).Level, 1);
    // Unlocking costs one shard, so the single shard credited above is used up.
    EXPECT_EQ(augments.GetAugmentByType(A::Magnet).ShardsAmount, 0);
    // Copied by value, because the Boot call on the next line destroys the controller that owns
    // the original.
    const AugmentVariant magnet = augments.GetAugmentByType(A::Magnet);
    EXPECT_EQ(Boot().GetAugmentByType(A::Magnet), magnet);
}

// The event carries the new total and not the amount added: 2 shards plus 3 raises 5. The silent
// flag suppresses only the event; the task counter and the save still change. A take of 5 from 2
// leaves -3 and raises -3, while the task counter ignores it. An amount of 0 still returns true
// and raises the unchanged total.
TEST_F(AugmentsDataControllerTest, ShardCreditsAddWithoutAFloorAndReportOnlyGains) {
    struct Case {
        const char* name;
        int shards;
        int amount;
        bool silent;
        int expectedShards;
        int expectedTaskShards;
    };
    const std::vector<Case> cases = {
        {"a gain", 2, 3, false, 5, 3},
        {"a silent gain", 2, 3, true, 5, 3},
        {"a debug take below 0", 2, -5, false, -3, 0},
        {"nothing", 2, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AugmentsDataController& augments = BootWith(A::Penetrate, 4, c.shards);
        const int tasksBefore = Tasks().DailyCollectShards;

        EXPECT_TRUE(augments.AddAugmentShard(A::Penetrate, c.amount, c.silent));

        EXPECT_EQ(augments.GetAugmentByType(A::Penetrate).ShardsAmount, c.expectedShards);
        EXPECT_EQ(augments.GetAugmentByType(A::Penetrate).Level, 4);
        EXPECT_EQ(heard_, c.silent ? std::vector<int>{} : std::vector<int>{c.expectedShards});
        EXPECT_EQ(Tasks().DailyCollectShards - tasksBefore, c.expectedTaskShards);
        // Read back after a restart, so the negative total is shown to be saved and loaded as it
        // is, without being raised to 0.
        EXPECT_EQ(Boot().GetAugmentByType(A::Penetrate).ShardsAmount, c.expectedShards);
    }
}

TEST_F(AugmentsDataControllerTest, ShardsForASlotMarkerAreRefused) {
    // Two named markers and a number cast to the enumeration cover both kinds of type that have no
    // definition.
    for (const AugmentType marker : {A::Closed, A::None, static_cast<AugmentType>(40)}) {
        SCOPED_TRACE(static_cast<int>(marker));
        // Each case starts without a file, so the later check proves that neither booting with
        // defaults nor the refused call writes one.
        std::filesystem::remove(File(kAugmentFile));
        AugmentsDataController& augments = Boot();
        const SaveAugmentDataClass before = augments.Progress();

        EXPECT_FALSE(augments.AddAugmentShard(marker, 3, false));

        EXPECT_EQ(augments.Progress(), before);
        EXPECT_TRUE(heard_.empty());
        EXPECT_FALSE(std::filesystem::exists(File(kAugmentFile)));
        EXPECT_EQ(augments.GetAugmentByType(marker), AugmentVariant{});
    }
}

// The caller passes the price, and the controller subtracts it without demanding that enough
// shards are there: 10 - 6 leaves 4, while 4 - 6 is floored at 0 and the level still rises. At the
// maximum the call changes nothing: the 40 shards stay, no task is counted and no analytics line
// is logged.
TEST_F(AugmentsDataControllerTest, EvolvingRaisesOneLevelForTheShardsButNeverPastTheMaximum) {
    struct Case {
        const char* name;
        AugmentType type;
        int level;
        int shards;
        int required;
        int expectedLevel;
        int expectedShards;
        int expectedTaskUpgrades;
    };
    const std::vector<Case> cases = {
        {"from 3", A::Headshot, 3, 10, 6, 4, 4, 1},
        {"the shards floor at 0", A::Headshot, 3, 4, 6, 4, 0, 1},
        {"up to the maximum", A::Shield, 14, 28, 28, 15, 0, 1},
        {"at the maximum", A::Shield, 15, 40, 30, 15, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AugmentsDataController& augments = BootWith(c.type, c.level, c.shards);
        const int tasksBefore = Tasks().DailyUpgradeAugmentTimes;
        // Clears the lines logged while booting, so a match on "_evolved" can come only from the
        // call below.
        log_.Clear();

        augments.AugmentEvolved(c.type, c.required, false);

        const AugmentVariant augment = augments.GetAugmentByType(c.type);
        EXPECT_EQ(augment.Level, c.expectedLevel);
        EXPECT_EQ(augment.ShardsAmount, c.expectedShards);
        EXPECT_EQ(Tasks().DailyUpgradeAugmentTimes - tasksBefore, c.expectedTaskUpgrades);
        EXPECT_EQ(log_.Contains("_evolved"), c.expectedTaskUpgrades == 1);
        EXPECT_TRUE(heard_.empty()) << "an evolve raises no shard channel";
        EXPECT_EQ(Boot().GetAugmentByType(c.type), augment);
    }
}

TEST_F(AugmentsDataControllerTest, AnEvolveIsSentToAnalyticsByTheEnumerationName) {
    AugmentsDataController& augments = BootWith(A::DoubleWeapon, 1, 2);
    augments.AugmentEvolved(A::DoubleWeapon, 2, false);
    // The event name uses the enumerator without a space, not the display name "Double Weapon", so
    // changing the shown text leaves the analytics key alone.
    EXPECT_TRUE(log_.Contains("augment_DoubleWeapon_evolved"));
}

// The task counter grows by the levels really gained, not by the levels offered: 20 levels on a
// locked Shield stop at 15 and count 15, and 2 levels at the maximum count 0.
TEST_F(AugmentsDataControllerTest, ALevelRewardStopsAtTheMaximumLevel) {
    struct Case {
        const char* name;
        int level;
        int byLevel;
        bool silent;
        int expectedLevel;
    };
    const std::vector<Case> cases = {
        {"a locked augment is unlocked", 0, 3, false, 3},
        {"far past the maximum", 0, 20, false, 15},
        {"to the maximum exactly", 12, 3, true, 15},
        {"at the maximum", 15, 2, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AugmentsDataController& augments = BootWith(A::Shield, c.level, 0);
        const int tasksBefore = Tasks().DailyUpgradeAugmentTimes;

        augments.AugmentEvolvedByLevel(A::Shield, c.byLevel, c.silent);

        const AugmentVariant shield = augments.GetAugmentByType(A::Shield);
        EXPECT_EQ(shield.Level, c.expectedLevel);
        EXPECT_EQ(Tasks().DailyUpgradeAugmentTimes - tasksBefore, c.expectedLevel - c.level);
        // Unlike AugmentEvolved, this call does raise the shard channel unless it is silent, even
        // at the maximum. The value is 0 because the augment was saved without shards.
        EXPECT_EQ(heard_, c.silent ? std::vector<int>{} : std::vector<int>{0});
        EXPECT_EQ(Boot().GetAugmentByType(A::Shield).Level, c.expectedLevel);
    }
}

TEST_F(AugmentsDataControllerTest, TheEvolveBadgeNeedsShardsCoinsAndARoomToGrow) {
    struct Case {
        const char* name;
        int level;
        int shards;
        int coins;
        bool lit;
    };
    // Going from level 3 to 4 needs 6 shards and 40 * 4 = 160 coins, and both limits are
    // inclusive. A locked augment needs 1 shard and 40 * 1 coins. The last case has plenty of
    // both, so only the maximum level can keep the badge dark.
    const std::vector<Case> cases = {
        {"exactly enough", 3, 6, kEvolveCoinsFactor * 4, true},
        {"one coin short", 3, 6, kEvolveCoinsFactor * 4 - 1, false},
        {"one shard short", 3, 5, kEvolveCoinsFactor * 4, false},
        {"locked with a shard", 0, 1, kEvolveCoinsFactor, true},
        {"at the maximum", 15, 40, kEvolveCoinsFactor * 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A locked saved augment with shards loads unlocked, so the shards are credited afterwards.
        AugmentsDataController& augments = BootWith(A::Magnet, c.level, 0);
        // The other augments stay locked with no shards, so this one alone decides whether the
        // badge lights up.
        augments.AddAugmentShard(A::Magnet, c.shards, true);
        SetCoins(c.coins);

        EXPECT_EQ(augments.IsAtLeastOneAugmentAvailableToEvolve(), c.lit);
    }
}

TEST_F(AugmentsDataControllerTest, ASavedListIsMatchedByAugmentType) {
    struct Case {
        const char* name;
        std::vector<AugmentVariant> list;
        std::vector<AugmentType> expectedFront;
    };
    // When a type occurs twice the first entry wins, so Magnet keeps level 4 and 1 shard and not
    // the later 0 and 0. Entries without a definition are dropped, and the remaining saved ones
    // keep their order.
    const std::vector<Case> cases = {
        {"short and reordered",
         {Saved(A::Magnet, 4, 1), Saved(A::Shield, 2, 0), Saved(A::Ricochet, 7, 3)},
         {A::Magnet, A::Shield, A::Ricochet}},
        {"a type twice",
         {Saved(A::Magnet, 4, 1), Saved(A::Magnet, 0, 0), Saved(A::Shield, 2, 0)},
         {A::Magnet, A::Shield}},
        {"slot markers and unknown types",
         {Saved(A::None, 3, 3), Saved(static_cast<A>(77), 1, 1), Saved(A::Shield, 2, 0)},
         {A::Shield}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File(kAugmentFile));

        const AugmentsDataController& augments = BootWithFile(SaveAugmentDataClass{c.list});
        const SaveAugmentDataClass loaded = augments.Progress();

        // Starts with the surviving saved types and appends each missing type in table order. For
        // a save of Magnet, Shield and Ricochet that gives these three followed by DoubleWeapon,
        // AirStrike and so on, twenty in all.
        std::vector<AugmentType> expected = c.expectedFront;
        for (const AugmentType type : kDefaultOrder) {
            if (std::find(expected.begin(), expected.end(), type) == expected.end()) {
                expected.push_back(type);
            }
        }
        EXPECT_EQ(Types(loaded), expected) << "every augment once: the saved ones first, then the table's";
        for (const AugmentVariant& augment : loaded.AugmentsList) {
            // std::find_if returns the first match, which mirrors the rule that the first of two
            // saved entries counts.
            const auto saved =
                std::find_if(c.list.begin(), c.list.end(),
                             [&augment](const AugmentVariant& s) { return s.Type == augment.Type; });
            // A copy of the definition, so filling in saved progress leaves the controller's table
            // as it is. Augments absent from the save keep the table's own level and shards.
            AugmentVariant definition =
                *std::find_if(augments.GetDataTable()->DefaultAugments().begin(),
                              augments.GetDataTable()->DefaultAugments().end(),
                              [&augment](const AugmentVariant& d) { return d.Type == augment.Type; });
            if (saved != c.list.end()) {
                definition.Level = saved->Level;
                definition.ShardsAmount = saved->ShardsAmount;
            }
            EXPECT_EQ(augment, definition) << "the current definition with the first saved progress";
        }
        EXPECT_EQ(Boot().Progress(), loaded) << "the matched list is what the file holds";
    }
}

TEST_F(AugmentsDataControllerTest, ASavedAugmentIsBroughtToTheCurrentRules) {
    struct Case {
        const char* name;
        AugmentType type;
        int level;
        int shards;
        int expectedLevel;
        int expectedShards;
    };
    // Loading a locked augment with shards applies the unlock price: level 0 with 2 shards becomes
    // level 1 with 1. A level above the maximum is cut, so 20 becomes 15 for Shield, but its
    // shards are kept. Negative shards are not corrected.
    const std::vector<Case> cases = {
        {"locked with shards is unlocked", A::Ricochet, 0, 2, 1, 1},
        {"locked without shards stays locked", A::Ricochet, 0, 0, 0, 0},
        {"past the maximum comes back to it", A::Shield, 20, 5, 15, 5},
        {"negative shards are kept", A::Magnet, 2, -3, 2, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BootWith returns a reference, but GetAugmentByType is stored as a value here, so the
        // checks work on a snapshot.
        const AugmentVariant augment = BootWith(c.type, c.level, c.shards).GetAugmentByType(c.type);

        EXPECT_EQ(augment.Level, c.expectedLevel);
        EXPECT_EQ(augment.ShardsAmount, c.expectedShards);
        EXPECT_NE(augment.Name, "an old name");
        EXPECT_NE(augment.MaxLevel, 99);
    }
}

// Chains all four kinds of change before a restart. KillerDrone gets 5 shards, pays 1 to unlock
// and 2 to evolve, which ends at level 2 with 2 shards. The silent level reward for Waiver has to
// be saved as well.
TEST_F(AugmentsDataControllerTest, EveryChangeSurvivesARestart) {
    AugmentsDataController& first = Boot();
    first.AddAugmentShard(A::KillerDrone, 5, false);
    first.UnlockAugment(A::KillerDrone);
    first.AugmentEvolved(A::KillerDrone, 2, false);
    first.AugmentEvolvedByLevel(A::Waiver, 4, true);
    const SaveAugmentDataClass written = first.Progress();

    EXPECT_EQ(Boot().Progress(), written);
    EXPECT_EQ(Boot().GetAugmentByType(A::KillerDrone).Level, 2);
    EXPECT_EQ(Boot().GetAugmentByType(A::KillerDrone).ShardsAmount, 2);
}

TEST_F(AugmentsDataControllerTest, ACloudCopyIsTakenOnlyWithoutALocalFile) {
    const SaveAugmentDataClass cloud{{Saved(A::IceRounds, 5, 2)}};

    AugmentsDataController& empty = Boot();
    // No local file exists yet, so the copy is accepted, completed to the full list of augments
    // and written to disk.
    empty.SetProgress(cloud, false);
    EXPECT_EQ(empty.GetAugmentByType(A::IceRounds).Level, 5);
    EXPECT_EQ(empty.Progress().AugmentsList.size(), kDefaultOrder.size());
    const std::string written = AugmentFileBytes();

    AugmentsDataController& existing = Boot();
    // A file exists now, so this copy with level 9 is ignored: the level stays 5 and the file
    // keeps the same bytes.
    existing.SetProgress(SaveAugmentDataClass{{Saved(A::IceRounds, 9, 9)}}, false);

    EXPECT_EQ(existing.GetAugmentByType(A::IceRounds).Level, 5);
    EXPECT_EQ(AugmentFileBytes(), written);
}

// One bad entry rejects the whole copy. IceRounds is valid at level 3, yet it stays at 0 because
// Magnet has level -2, and no file is created.
TEST_F(AugmentsDataControllerTest, ACloudCopyWithANegativeLevelIsRefused) {
    AugmentsDataController& augments = Boot();
    log_.Clear();

    augments.SetProgress(SaveAugmentDataClass{{Saved(A::IceRounds, 3, 1), Saved(A::Magnet, -2, 0)}}, false);

    EXPECT_EQ(augments.GetAugmentByType(A::IceRounds).Level, 0) << "the defaults stay";
    EXPECT_FALSE(std::filesystem::exists(File(kAugmentFile)));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Refused a cloud copy"));
}

TEST_F(AugmentsDataControllerTest, ResetTellsWhetherThereWasAFile) {
    AugmentsDataController& augments = Boot();
    EXPECT_TRUE(log_.Contains("No Augment data to delete."));
    // Even a silent credit writes the file, which gives the reset below something to delete.
    augments.AddAugmentShard(A::Knuckles, 1, true);

    augments.ResetData();

    EXPECT_TRUE(log_.Contains("Reset Augment data complete!"));
    EXPECT_FALSE(std::filesystem::exists(File(kAugmentFile)));
    // Reset also restores the list in memory to the defaults, so the controller can be used on
    // without loading again.
    EXPECT_EQ(Types(augments.Progress()), kDefaultOrder);
    EXPECT_EQ(augments.GetAugmentByType(A::Knuckles).ShardsAmount, 0);
}

// Saving before the definitions exist could replace real progress with an incomplete list. After
// the failed load neither SetProgress nor a shard credit may touch the file, which the byte
// comparison proves.
TEST_F(AugmentsDataControllerTest, LoadingBeforeTheDefinitionsAreBuiltLeavesTheFileAlone) {
    Boot().AddAugmentShard(A::Headshot, 3, true);
    const std::string intact = AugmentFileBytes();

    // Start and not Boot, because Initialize must not have run here.
    AugmentsDataController& augments = Start();

    EXPECT_THROW(augments.LoadData(), std::runtime_error);
    augments.SetProgress(SaveAugmentDataClass{}, true);
    augments.AddAugmentShard(A::Headshot, 1, true);
    EXPECT_EQ(AugmentFileBytes(), intact);
}

TEST_F(AugmentsDataControllerTest, IconLookupsAnswerTheirAssets) {
    AugmentsDataController& augments = Boot();
    EXPECT_EQ(augments.GetAugmentSpriteByType(A::Magnet), "");
    EXPECT_EQ(augments.GetAugmentClassSprite(AugmentClass::Rampage), "");

    // Magnet is listed twice on purpose: the lookup answers with the first entry, "magnet", and
    // not with "magnet-old".
    augments.SetAugmentSpritesSO(std::make_shared<const AugmentsSpritesSO>(
        AugmentsSpritesSO{{{A::Magnet, "magnet"}, {A::Magnet, "magnet-old"}}}));
    augments.SetAugmentsRaritySprites(
        std::make_shared<const AugmentsRaritySpritesSo>(GenericDictionary<ItemTier, AugmentRarityView>(
            {{ItemTier::Rare, AugmentRarityView("sq", "ro", "hex")}})));
    augments.SetAugmentsClassSprites(std::make_shared<const AugmentsClassSpritesSo>(
        GenericDictionary<AugmentClass, std::string>({{AugmentClass::Rampage, "rampage"}})));

    EXPECT_EQ(augments.GetAugmentSpriteByType(A::Magnet), "magnet");
    EXPECT_EQ(augments.GetAugmentSpriteByType(A::Shield), "");
    EXPECT_EQ(augments.GetAugmentRarityView(ItemTier::Rare).HexagonalSprite(), "hex");
    // Once the assets are set, a tier or class missing from its dictionary throws, while a type
    // missing from the sprite list does not.
    EXPECT_THROW(augments.GetAugmentRarityView(ItemTier::Epic), std::out_of_range);
    EXPECT_EQ(augments.GetAugmentClassSprite(AugmentClass::Rampage), "rampage");
    EXPECT_THROW(augments.GetAugmentClassSprite(AugmentClass::Supremacy), std::out_of_range);
}

TEST(AugmentDataTableTests, ATableThatCannotBeReadIsRefused) {
    // A null text means that no file is written at all. The other entries are well-formed JSON
    // that breaks a rule of the table: a type that is no augment, a repeated type or an unknown
    // tier name. A duplicate is refused here although a saved list with one is merely merged.
    const std::vector<std::pair<const char*, const char*>> broken = {
        {"missing", nullptr},
        {"a slot marker listed", R"({"evolveShardsToUnlock": 1, "evolveShardsPerLevel": 2, "augments": [
             {"type": "None", "name": "N", "tier": "Common", "class": "Rampage", "maxLevel": 1,
              "description": "", "stats": []}]})"},
        {"an augment twice", R"({"evolveShardsToUnlock": 1, "evolveShardsPerLevel": 2, "augments": [
             {"type": "Magnet", "name": "M", "tier": "Rare", "class": "Resistance", "maxLevel": 15,
              "description": "", "stats": []},
             {"type": "Magnet", "name": "M", "tier": "Rare", "class": "Resistance", "maxLevel": 15,
              "description": "", "stats": []}]})"},
        {"an unknown tier", R"({"evolveShardsToUnlock": 1, "evolveShardsPerLevel": 2, "augments": [
             {"type": "Magnet", "name": "M", "tier": "Mythic", "class": "Resistance", "maxLevel": 15,
              "description": "", "stats": []}]})"},
    };
    for (const auto& [name, text] : broken) {
        SCOPED_TRACE(name);
        save_test::TempFolder assets;
        // The Data folder exists even in the missing case, so that case tests an absent file and
        // not an absent folder.
        std::filesystem::create_directories(assets.Path() / "Data");
        if (text != nullptr) {
            save_test::WriteFile(assets.Path() / "Data" / "Augments.json", text);
        }
        // Capturing starts before the component is added, because the table is read and its error
        // logged by the time AddComponent returns.
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        ResetOwners();
        engine::WorldSettings settings;
        settings.assetsRoot = assets.Path();
        engine::World world(settings);
        AugmentsDataController& augments =
            world.CreateGameObject("PlayerData").AddComponent<AugmentsDataController>();

        // A rejected table leaves a null pointer and no partly filled list. Initialize and
        // LoadData then throw, so the failure cannot pass for a player without augments.
        EXPECT_EQ(augments.GetDataTable(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data/Augments"));
        EXPECT_THROW(augments.Initialize(), std::runtime_error);
        EXPECT_THROW(augments.LoadData(), std::runtime_error);
        // Clears the static instance for the next case, which builds a new world with its own
        // controller.
        ResetOwners();
    }
}

} // namespace
