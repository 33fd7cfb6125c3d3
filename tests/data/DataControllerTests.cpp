#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "core/utilities/ArgumentException.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/hub/DataController.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "support/FileFaultPlan.h"
#include "support/HeardChannel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Damage;
using save_test::Session;

namespace {

const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);

void ResetOwners() {
    DataController::ResetInstance();
    AugmentsDataController::ResetInstance();
    EnergyDataController::ResetInstance();
    WeaponDataController::ResetInstance();
    StoreDataController::ResetInstance();
    EvolveDataController::ResetInstance();
    DailyWeeklyTasksDataController::ResetInstance();
    MonthlyLoginDataController::ResetInstance();
}

class DataControllerTest : public ::testing::Test {
protected:
    // A new process: a world on the same data folder whose boot scene holds every player-data owner
    // (all of them, or all but the augments owner).
    DataController& Start(engine::NetworkReachability network, bool withAugments = true,
                          std::shared_ptr<engine::FileFaults> faults = nullptr) {
        session_.reset();
        ResetOwners();
        session_.emplace(folder_.Path(), network, std::move(faults));
        World().Clock().SetFixed(kStart);
        engine::GameObject& boot = World().CreateGameObject("PlayerData");
        DataController& hub = boot.AddComponent<DataController>();
        if (withAugments) {
            boot.AddComponent<AugmentsDataController>();
        }
        boot.AddComponent<EnergyDataController>();
        boot.AddComponent<WeaponDataController>();
        boot.AddComponent<StoreDataController>();
        boot.AddComponent<EvolveDataController>();
        boot.AddComponent<DailyWeeklyTasksDataController>();
        boot.AddComponent<MonthlyLoginDataController>();
        return hub;
    }

    DataController& Boot(engine::NetworkReachability network = save_test::kOffline) {
        DataController& hub = Start(network);
        DataController::LoadDataSync();
        return hub;
    }

    // A session whose main record is the given one (taken as a cloud copy into an empty folder).
    DataController& BootWith(const SaveDataClass& progress) {
        DataController& hub = Boot();
        hub.SetProgress(progress);
        return hub;
    }

    engine::World& World() { return session_->World(); }
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
    std::string MainFile() const { return save_test::ReadFile(File("DataControlleroffline.dat")); }

    void TearDown() override {
        session_.reset();
        ResetOwners();
    }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

SaveDataClass DefaultsAt(engine::DateTime now) {
    SaveDataClass progress;
    progress.CoinsByAdAttempts = 5;
    progress.CoinsRefreshAttemptsTime = now.AddHours(6);
    progress.PiggyBankLevel = 1;
    progress.PiggyBankCurrentAmount = 160;
    progress.PiggyBankRefreshTime = now.AddDays(1);
    return progress;
}

TEST_F(DataControllerTest, ANewPlayerOfflineGetsTheDefaultsAndTheOfflineFileAtTheFirstChange) {
    DataController& hub = Boot(save_test::kOffline);

    EXPECT_EQ(hub.Progress(), DefaultsAt(kStart));
    EXPECT_TRUE(log_.Contains("There is no Main data!"));
    EXPECT_TRUE(log_.Contains("No Main data to delete."));
    EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat"))) << "a reset writes nothing";

    hub.CoinsRewarded(30, false);

    EXPECT_TRUE(std::filesystem::exists(File("DataControlleroffline.dat")));
    EXPECT_FALSE(std::filesystem::exists(File("DataControllerplayGames.dat")));
}

TEST_F(DataControllerTest, ASecondSessionReadsTheRecordUnchanged) {
    DataController& first = Boot(save_test::kOffline);
    first.CoinsRewarded(120, false);
    first.CoinsSpend(20);
    first.GemsRewarded(7, true);
    first.VexiumsRewarded(3, false);
    first.SetBestScore(55);
    first.SaveAdWatched(RewardedAdPlacements::KRvRevive);
    first.IncreasePiggyBankCurrentAmount(200);
    const SaveDataClass written = first.Progress();

    DataController& second = Boot(save_test::kOffline);

    EXPECT_EQ(second.Progress(), written);
    EXPECT_EQ(second.Progress().CurrentCoinsAmount, 100);
    EXPECT_EQ(second.Progress().TotalCoinsAmount, 120);
}

TEST_F(DataControllerTest, LosingTheNetworkMidSessionKeepsWritingTheSameFile) {
    DataController& hub = Boot(save_test::kOnline);
    hub.CoinsRewarded(10, false);
    World().Net().SetReachability(save_test::kOffline);

    hub.CoinsRewarded(5, false);

    EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat")));
    EXPECT_EQ(Boot(save_test::kOnline).Progress().CurrentCoinsAmount, 15);
}

TEST_F(DataControllerTest, APlayerWhoPlayedOnlineAndStartsOfflineKeepsTheProgress) {
    Boot(save_test::kOnline).CoinsRewarded(250, false);
    const std::string onlineFile = save_test::ReadFile(File("DataControllerplayGames.dat"));

    DataController& offline = Boot(save_test::kOffline);
    EXPECT_EQ(offline.Progress().CurrentCoinsAmount, 250);
    offline.CoinsRewarded(1, false);

    EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat")));
    EXPECT_NE(save_test::ReadFile(File("DataControllerplayGames.dat")), onlineFile);
}

TEST_F(DataControllerTest, ADamagedFileLeavesTheDefaultsAndKeepsACopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        for (const auto& old : save_test::FilesStartingWith(folder_.Path(), "DataControlleroffline.dat")) {
            std::filesystem::remove(File(old));
        }
        Boot().CoinsRewarded(999, false);
        const std::string damaged = save_test::Damaged(MainFile(), damage);
        save_test::WriteFile(File("DataControlleroffline.dat"), damaged);
        log_.Clear();

        DataController& hub = Boot();

        EXPECT_EQ(hub.Progress(), DefaultsAt(kStart));
        const auto copies =
            save_test::FilesStartingWith(folder_.Path(), "DataControlleroffline.dat.damaged-");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(save_test::ReadFile(File(copies.front())), damaged);
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, copies.front()));
        EXPECT_FALSE(log_.Contains("DataController -> Exception"));

        hub.CoinsRewarded(1, false);
        EXPECT_EQ(Boot().Progress().CurrentCoinsAmount, 1) << "the game goes on with a sound file";
    }
}

TEST_F(DataControllerTest, AnOwnerMissingFromTheSceneIsLoggedAndTheOthersStillLoad) {
    Boot().CoinsRewarded(40, false);

    DataController& hub = Start(save_test::kOffline, /*withAugments=*/false);
    DataController::LoadDataSync();

    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "DataController -> Exception AugmentsDataController"));
    EXPECT_EQ(hub.Progress().CurrentCoinsAmount, 40);
}

TEST_F(DataControllerTest, AnOwnerThatHasNotLoadedNeverWritesOverItsFile) {
    Boot().CoinsRewarded(40, false);
    const std::string intact = MainFile();

    DataController& hub = Start(save_test::kOffline);
    hub.CoinsRewarded(5, false);
    hub.SetBestScore(3);

    EXPECT_EQ(MainFile(), intact);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Not saved"));
}

TEST_F(DataControllerTest, AFileThatCannotBeReadForNowIsLeftAloneAndNeverWritten) {
    struct Case {
        const char* name;
        std::function<void(test_support::FileFaultPlan&)> make;
    };
    const Case cases[] = {
        {"an I/O error",
         [](test_support::FileFaultPlan& plan) {
             plan.Fail(engine::FileStep::Read, "DataControlleroffline.dat", EIO);
         }},
        {"no permission",
         [](test_support::FileFaultPlan& plan) {
             plan.Fail(engine::FileStep::Open, "DataControlleroffline.dat", EACCES);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File("DataControlleroffline.dat"));
        Boot().CoinsRewarded(40, false);
        const std::string intact = MainFile();
        auto plan = std::make_shared<test_support::FileFaultPlan>();
        c.make(*plan);
        log_.Clear();

        DataController& hub = Start(save_test::kOffline, true, plan);
        DataController::LoadDataSync();
        EXPECT_EQ(hub.Progress(), DefaultsAt(kStart)) << c.name << ": the session runs on the defaults";
        EXPECT_EQ(log_.Count("left alone and not saved this session"), 1U) << c.name;
        const std::size_t linesOfTheBoot = log_.Lines().size();
        hub.CoinsRewarded(5, false);
        hub.SetProgress(DefaultsAt(kStart));
        hub.ResetData();
        hub.SetBestScore(3);

        EXPECT_EQ(MainFile(), intact) << c.name;
        EXPECT_EQ(log_.Lines().size(), linesOfTheBoot) << c.name << ": nothing more to say";
        EXPECT_TRUE(save_test::FilesStartingWith(folder_.Path(), "DataControlleroffline.dat.").empty())
            << c.name;
        EXPECT_EQ(Boot().Progress().CurrentCoinsAmount, 40) << c.name << ": the next session has it all";
    }
}

TEST_F(DataControllerTest, AFolderInPlaceOfTheFileIsReportedOnceAndLeftStanding) {
    std::filesystem::create_directory(File("DataControlleroffline.dat"));

    DataController& hub = Boot();
    hub.CoinsRewarded(5, false);
    hub.CoinsRewarded(5, false);

    EXPECT_EQ(log_.Count("DataControlleroffline.dat"), 1U);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "is a folder"));
    EXPECT_TRUE(std::filesystem::is_directory(File("DataControlleroffline.dat")));
    EXPECT_EQ(hub.Progress().CurrentCoinsAmount, 10) << "the session goes on";
}

TEST_F(DataControllerTest, TheBootDeletesWhatSavesCutOffByACrashLeftBehind) {
    const std::vector<std::string> stale = {
        "DataControllerplayGames.dat.tmp-ABC123", "WeaponDataControlleroffline.dat.tmp-q1w2e3",
        "ExperienceDataoffline.dat.tmp-XYZ789", "LocationsData_playGames.dat.tmp-a1B2c3",
        "AuthDataController.dat.tmp-abcdef"};
    const std::vector<std::string> foreign = {"notes.txt.tmp-ABC123", "DataControlleroffline.dat.tmp-AB"};
    for (const std::string& name : stale) {
        save_test::WriteFile(File(name), "half a record");
    }
    for (const std::string& name : foreign) {
        save_test::WriteFile(File(name), "someone else's");
    }

    Boot();

    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
        EXPECT_TRUE(log_.Contains(name)) << name;
    }
    for (const std::string& name : foreign) {
        EXPECT_TRUE(std::filesystem::exists(File(name))) << name;
    }
}

TEST_F(DataControllerTest, ACloudCopyIsTakenOnlyWithoutALocalFile) {
    SaveDataClass cloud = DefaultsAt(kStart);
    cloud.CurrentCoinsAmount = 500;
    cloud.TotalRunsPerformed = 12;

    DataController& hub = Boot();
    hub.SetProgress(cloud);
    EXPECT_EQ(hub.Progress(), cloud);
    const std::string written = MainFile();

    SaveDataClass second = cloud;
    second.CurrentCoinsAmount = 9000;
    Boot().SetProgress(second);

    EXPECT_EQ(MainFile(), written);
    EXPECT_EQ(Boot().Progress(), cloud);
}

TEST_F(DataControllerTest, ACloudCopyWithValuesOutOfRangeIsRefused) {
    struct Case {
        const char* name;
        void (*spoil)(SaveDataClass&);
    };
    const std::vector<Case> cases = {
        {"negative coins", [](SaveDataClass& p) { p.CurrentCoinsAmount = -1; }},
        {"negative chest count", [](SaveDataClass& p) { p.ClaimedChestChapters = -3; }},
        {"negative ad counter", [](SaveDataClass& p) { p.KRvDoubleReward = -1; }},
        {"negative piggy level", [](SaveDataClass& p) { p.PiggyBankLevel = -1; }},
        {"more coin-ad attempts than a refill gives", [](SaveDataClass& p) { p.CoinsByAdAttempts = 6; }},
        {"piggy bank above its largest cap", [](SaveDataClass& p) { p.PiggyBankCurrentAmount = 501; }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File("DataControlleroffline.dat"));
        SaveDataClass cloud = DefaultsAt(kStart);
        cloud.CurrentGemsAmount = 77;
        c.spoil(cloud);

        DataController& hub = Boot();
        hub.SetProgress(cloud);

        EXPECT_EQ(hub.Progress(), DefaultsAt(kStart)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat"))) << c.name;
    }
}

TEST_F(DataControllerTest, CurrenciesAddToTheTotalsAndSpendsFloorAtZero) {
    SaveDataClass start = DefaultsAt(kStart);
    start.CurrentCoinsAmount = 30;
    start.CurrentGemsAmount = 10;
    start.CurrentVexiumsAmount = 4;
    DataController& hub = BootWith(start);

    hub.CoinsSpend(50);
    hub.GemsSpend(3);
    hub.VexiumsSpend(0);
    hub.GemsRewarded(5, false);

    EXPECT_EQ(hub.Progress().CurrentCoinsAmount, 0);
    EXPECT_EQ(hub.Progress().CurrentGemsAmount, 12);
    EXPECT_EQ(hub.Progress().TotalGemsAmount, 5);
    EXPECT_EQ(hub.Progress().CurrentVexiumsAmount, 4);

    // Counters stop at the largest int instead of wrapping to a negative balance.
    hub.CoinsRewarded(std::numeric_limits<int>::max(), true);
    hub.CoinsRewarded(10, true);
    EXPECT_EQ(hub.Progress().CurrentCoinsAmount, std::numeric_limits<int>::max());
    EXPECT_EQ(Boot().Progress().CurrentCoinsAmount, std::numeric_limits<int>::max());
}

TEST_F(DataControllerTest, CurrencyChannelsCarryTheNewAmountExceptForSilentGains) {
    test_support::HeardChannel coins, gems, vexiums;
    SaveDataClass start = DefaultsAt(kStart);
    start.CurrentCoinsAmount = 30;
    start.CurrentGemsAmount = 8;
    DataController& hub = BootWith(start);
    hub.SetOnCoinsValueChangedChannel(coins.channel);
    hub.SetOnGemsValueChangedChannel(gems.channel);
    hub.SetOnVexiumsValueChangedChannel(vexiums.channel);

    hub.CoinsSpend(50);
    hub.CoinsRewarded(7, true);
    hub.CoinsRewarded(5, false);
    hub.GemsRewarded(2, false);
    hub.GemsSpend(0);
    hub.GemsRewarded(100, true);
    hub.VexiumsRewarded(4, true);
    hub.VexiumsRewarded(1, false);
    hub.VexiumsSpend(9);

    EXPECT_EQ(coins.values, (std::vector<int>{0, 12}));
    EXPECT_EQ(gems.values, (std::vector<int>{10, 10}));
    EXPECT_EQ(vexiums.values, (std::vector<int>{5, 0}));
}

TEST_F(DataControllerTest, BestScoreKeepsTheHigherAndSavesEveryTime) {
    DataController& hub = Boot();
    hub.SetBestScore(0);
    EXPECT_TRUE(std::filesystem::exists(File("DataControlleroffline.dat")));
    hub.SetBestScore(50);
    hub.SetBestScore(20);
    EXPECT_EQ(Boot().Progress().BestScore, 50);
}

TEST_F(DataControllerTest, ANewRunIsWrittenOnlyWithTheNextChange) {
    DataController& hub = Boot();
    hub.CoinsRewarded(1, false);
    const std::string before = MainFile();

    hub.SubmitNewRunPerformed();
    EXPECT_EQ(MainFile(), before);

    hub.ReduceCoinAttemptsByAd();
    EXPECT_EQ(Boot().Progress().TotalRunsPerformed, 1);
}

TEST_F(DataControllerTest, EachAdPlacementCountsItsOwnCounter) {
    struct Case {
        RewardedAdPlacements placement;
        int SaveDataClass::*counter;
    };
    const std::vector<Case> cases = {
        {RewardedAdPlacements::KRvLabBox, &SaveDataClass::RvLabBox},
        {RewardedAdPlacements::KRvSecretBox, &SaveDataClass::RvSecretBox},
        {RewardedAdPlacements::KEnergyRefill, &SaveDataClass::RvEnergyRefill},
        {RewardedAdPlacements::KRvShopCoins, &SaveDataClass::RvShopCoins},
        {RewardedAdPlacements::KRvRevive, &SaveDataClass::RvRevive},
        {RewardedAdPlacements::KRvLuckyTrain, &SaveDataClass::RvLuckyTrain},
        {RewardedAdPlacements::KRvRefreshCards, &SaveDataClass::RvRefreshCards},
        {RewardedAdPlacements::KRvSkipDailyWeeklyTask, &SaveDataClass::RvSkipDailyWeeklyTask},
        {RewardedAdPlacements::KRvRerollGachaBox, &SaveDataClass::RvRerollGachaBox},
        {RewardedAdPlacements::KRvMonthlyLogin, &SaveDataClass::RvMonthlyLogin},
        {RewardedAdPlacements::KRvDailyShop, &SaveDataClass::KRvDailyShop},
        {RewardedAdPlacements::KRvDoubleReward, &SaveDataClass::KRvDoubleReward},
    };
    DataController& hub = Boot();
    for (const Case& c : cases) {
        SaveDataClass expected = hub.Progress();
        expected.*c.counter += 1;
        hub.SaveAdWatched(c.placement);
        EXPECT_EQ(hub.Progress(), expected) << static_cast<int>(c.placement);
    }
    EXPECT_EQ(Boot().Progress().RvMonthlyLogin, 1);
}

TEST_F(DataControllerTest, AnUnknownAdPlacementFailsBeforeAnythingChanges) {
    DataController& hub = Boot();
    const SaveDataClass before = hub.Progress();
    try {
        hub.SaveAdWatched(static_cast<RewardedAdPlacements>(12));
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "adType");
    }
    EXPECT_EQ(hub.Progress(), before);
    EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat")));
}

TEST_F(DataControllerTest, PiggyBankGrowthIsCappedAndArmsItsRefreshFromTheThreshold) {
    struct Case {
        int level;
        int amount;
        int add;
        int expected;
        bool armed;
    };
    const std::vector<Case> cases = {
        {1, 300, 100, 400, true},  {1, 440, 100, 460, true}, {0, 440, 100, 500, true},
        {0, 440, 40, 480, true},   {1, 160, 90, 250, false}, {1, 220, 100, 320, true},
        {1, 219, 100, 319, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File("DataControlleroffline.dat"));
        SaveDataClass start = DefaultsAt(kStart);
        start.PiggyBankLevel = c.level;
        start.PiggyBankCurrentAmount = c.amount;
        start.PiggyBankRefreshTime = kStart.AddHours(2);
        DataController& hub = BootWith(start);
        World().Clock().Advance(60.0);

        hub.IncreasePiggyBankCurrentAmount(c.add);

        EXPECT_EQ(hub.Progress().PiggyBankCurrentAmount, c.expected) << c.level << " " << c.amount;
        const engine::DateTime refresh = c.armed ? kStart.AddSeconds(60).AddDays(1) : kStart.AddHours(2);
        EXPECT_EQ(hub.Progress().PiggyBankRefreshTime, refresh) << c.level << " " << c.amount;
        EXPECT_EQ(Boot().Progress().PiggyBankCurrentAmount, c.expected);
    }
}

TEST_F(DataControllerTest, PiggyBankLevelAndRefreshGoBackToTheStartAmount) {
    SaveDataClass start = DefaultsAt(kStart);
    start.PiggyBankCurrentAmount = 460;
    DataController& hub = BootWith(start);

    hub.IncreasePiggyBankLevel();
    EXPECT_EQ(hub.Progress().PiggyBankLevel, 2);
    EXPECT_EQ(hub.Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);

    hub.IncreasePiggyBankCurrentAmount(200);
    World().Clock().Advance(30.0);
    hub.RefreshPiggyBank();
    EXPECT_EQ(hub.Progress().PiggyBankCurrentAmount, 160);
    EXPECT_EQ(hub.Progress().PiggyBankRefreshTime, kStart.AddSeconds(30).AddDays(1));
}

TEST_F(DataControllerTest, CoinAdAttemptsRefillOnlyAfterTheirPeriod) {
    DataController& hub = Boot();
    hub.ReduceCoinAttemptsByAd();
    hub.ReduceCoinAttemptsByAd();
    ASSERT_EQ(hub.Progress().CoinsByAdAttempts, 3);
    const engine::DateTime due = hub.Progress().CoinsRefreshAttemptsTime;

    World().Clock().SetFixed(due);
    hub.CheckCoinsAdRefreshTime();
    EXPECT_EQ(hub.Progress().CoinsByAdAttempts, 3);

    const engine::DateTime later = due + engine::TimeSpan(1);
    World().Clock().SetFixed(later);
    hub.CheckCoinsAdRefreshTime();
    EXPECT_EQ(hub.Progress().CoinsByAdAttempts, 5);
    EXPECT_EQ(hub.Progress().CoinsRefreshAttemptsTime, later.AddHours(6));

    for (int i = 0; i < 7; ++i) {
        hub.ReduceCoinAttemptsByAd();
    }
    EXPECT_EQ(hub.Progress().CoinsByAdAttempts, 0);
}

TEST_F(DataControllerTest, ChapterChestsAndAdTotalsCountAndSave) {
    DataController& hub = Boot();
    hub.SubmitChapterChestClaimed();
    hub.SubmitChapterChestClaimed();
    hub.IncreaseTotalRewardedVideosWatched();
    hub.IncreaseTotalInterstitialVideosWatched();
    hub.IncreaseTotalInterstitialVideosWatched();

    const SaveDataClass loaded = Boot().Progress();
    EXPECT_EQ(loaded.ClaimedChestChapters, 2);
    EXPECT_EQ(loaded.TotalRewardedVideosWatched, 1);
    EXPECT_EQ(loaded.TotalInterstitialVideosWatched, 2);
}

TEST_F(DataControllerTest, ResetDeletesTheFileAndSaysWhetherThereWasOne) {
    DataController& hub = Boot();
    hub.CoinsRewarded(5, false);
    log_.Clear();

    hub.ResetData();
    EXPECT_TRUE(log_.Contains("Reset Main data complete!"));
    EXPECT_FALSE(std::filesystem::exists(File("DataControlleroffline.dat")));
    EXPECT_EQ(hub.Progress(), DefaultsAt(kStart));

    hub.ResetData();
    EXPECT_TRUE(log_.Contains("No Main data to delete."));
}

TEST_F(DataControllerTest, DeviceSettingsReadOneAsTrueAndAMissingKeyAsOne) {
    struct Case {
        std::optional<int> stored;
        bool value;
    };
    const std::vector<Case> cases = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    const std::string_view keys[] = {"musicStatus", "sfxStatus", "joystickStatus", "vibrationStatus"};
    for (const Case& c : cases) {
        Start(save_test::kOffline);
        for (const std::string_view key : keys) {
            if (c.stored) {
                World().Prefs().SetInt(key, *c.stored);
            } else {
                World().Prefs().DeleteKey(key);
            }
        }
        DataController::LoadDataSync();
        const DataController& hub = *DataController::I();
        const int stored = c.stored.value_or(99);
        EXPECT_EQ(hub.MusicStatus(), c.value) << stored;
        EXPECT_EQ(hub.SfxStatus(), c.value) << stored;
        EXPECT_EQ(hub.JoystickStatus(), c.value) << stored;
        EXPECT_EQ(hub.VibrationStatus(), c.value) << stored;
    }
}

TEST_F(DataControllerTest, ChangingADeviceSettingStoresTheInvertedValue) {
    struct Case {
        const char* key;
        void (DataController::*change)();
        bool (DataController::*read)() const;
    };
    const std::vector<Case> cases = {
        {"musicStatus", &DataController::ChangeDeviceMusicStatus, &DataController::MusicStatus},
        {"sfxStatus", &DataController::ChangeDeviceSfxStatus, &DataController::SfxStatus},
        {"vibrationStatus", &DataController::ChangeDeviceVibrationStatus, &DataController::VibrationStatus},
        {"joystickStatus", &DataController::ChangeDeviceJoystickStatus, &DataController::JoystickStatus},
    };
    for (const Case& c : cases) {
        DataController& hub = Boot();
        ASSERT_TRUE((hub.*c.read)());
        (hub.*c.change)();
        EXPECT_FALSE((hub.*c.read)()) << c.key;
        EXPECT_EQ(World().Prefs().GetInt(c.key, -1), 0) << c.key;
        (hub.*c.change)();
        EXPECT_TRUE((hub.*c.read)()) << c.key;
        EXPECT_EQ(World().Prefs().GetInt(c.key, -1), 1) << c.key;
    }
}

TEST_F(DataControllerTest, TurningTheMusicOffMutesBothTracksWhereTheyPlay) {
    DataController& hub = Boot();
    AudioManager::ResetInstance();
    engine::AudioSource& menu = World().CreateGameObject("menuMusic").AddComponent<engine::AudioSource>();
    engine::AudioSource& gameplay =
        World().CreateGameObject("gameplayMusic").AddComponent<engine::AudioSource>();
    AudioManagerSources sources;
    sources.menuMusic = &menu;
    sources.gameplayMusic = &gameplay;
    World().CreateGameObject("Audio").AddComponent<AudioManager>(sources);

    hub.ChangeDeviceMusicStatus();
    EXPECT_TRUE(menu.Mute());
    EXPECT_TRUE(gameplay.Mute());

    hub.ChangeDeviceMusicStatus();
    EXPECT_FALSE(menu.Mute());
    EXPECT_FALSE(gameplay.Mute());
    AudioManager::ResetInstance();
}

TEST_F(DataControllerTest, DebugFlagsStartOffAndToggle) {
    DataController& hub = Boot();
    EXPECT_FALSE(hub.GetGodModeStatus());
    EXPECT_FALSE(hub.GetSkipToBossStatus());
    hub.ToggleGodMode();
    hub.ToggleSkipToBoss();
    EXPECT_TRUE(hub.GetGodModeStatus());
    EXPECT_TRUE(hub.GetSkipToBossStatus());
    EXPECT_FALSE(Boot().GetGodModeStatus());
}

} // namespace
