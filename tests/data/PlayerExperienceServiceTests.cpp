#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Damage;
using save_test::Session;

namespace {

class PlayerExperienceServiceTest : public ::testing::Test {
protected:
    // A new process whose experience service has been initialised by the installer.
    PlayerExperienceService& Start(engine::NetworkReachability network = save_test::kOffline) {
        session_.reset();
        session_.emplace(folder_.Path(), network);
        PlayerExperienceService& service =
            session_->World().CreateGameObject("Services").AddComponent<PlayerExperienceService>();
        service.InitializeService();
        return service;
    }

    // A new account whose experience and level are the given ones.
    PlayerExperienceService& StartAt(int level, int experience) {
        std::filesystem::remove(File("ExperienceDataoffline.dat"));
        PlayerExperienceService& service = Start();
        SaveExperienceDataClass progress;
        progress.CurrentLevel = level;
        progress.Experience = experience;
        EXPECT_TRUE(service.TrySetExperienceProgress(progress));
        return service;
    }

    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST(ExperienceCurve, TotalsAndCostsPerLevel) {
    const int totals[] = {0, 0, 50, 200, 500, 1000, 1750, 2800, 4200, 6000, 8250};
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(PlayerExperienceService::GetTotalExperienceUntilLevel(level), totals[level]) << level;
    }
    EXPECT_EQ(PlayerExperienceService::GetTotalExperienceUntilLevel(-4), 0);
    const int costs[] = {0, 0, 50, 150, 300, 500, 750, 1050, 1400, 1800, 2250};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(PlayerExperienceService::GetExperienceRequiredForLevel(level), costs[level]) << level;
        EXPECT_EQ(PlayerExperienceService::GetTotalExperienceUntilLevel(level) -
                      PlayerExperienceService::GetTotalExperienceUntilLevel(level - 1),
                  costs[level])
            << level;
    }
    const int highest = PlayerExperienceService::kHighestLevel;
    EXPECT_LT(PlayerExperienceService::GetTotalExperienceUntilLevel(highest),
              std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerExperienceService::GetTotalExperienceUntilLevel(highest + 1),
              std::numeric_limits<int>::max());
}

TEST_F(PlayerExperienceServiceTest, ANewAccountStartsAtLevelOneWithItsFileAndMarkWritten) {
    PlayerExperienceService& service = Start();

    EXPECT_EQ(service.CurrentLevel(), 1);
    EXPECT_EQ(service.Experience(), 0);
    EXPECT_TRUE(std::filesystem::exists(File("ExperienceDataoffline.dat")));
    const engine::PreferenceStore prefs{engine::DataFolder(folder_.Path())};
    EXPECT_EQ(prefs.GetInt("ExperienceDataoffline.dat"), 1);
}

TEST_F(PlayerExperienceServiceTest, AwardsAreCappedByTheCurrentLevel) {
    struct Case {
        int level;
        int experience;
        int submitted;
        int total;
        int newLevel;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 60, 2},      {1, 0, 5000, 60, 2},   {1, 40, 3, 100, 2},    {2, 60, 100, 160, 2},
        {2, 60, 151, 220, 3},  {3, 250, 280, 530, 4}, {3, 250, 305, 560, 4}, {3, 250, 1000, 560, 4},
        {3, 250, 300, 550, 4}, {4, 600, 100, 700, 4}, {4, 600, 0, 600, 4},
    };
    for (const Case& c : cases) {
        PlayerExperienceService& service = StartAt(c.level, c.experience);
        std::vector<int> levelUps;
        int noLevelUps = 0;
        service.SubmitExperience(
            c.submitted, [&](int level) { levelUps.push_back(level); }, [&] { ++noLevelUps; });

        const std::string label =
            std::to_string(c.level) + "/" + std::to_string(c.experience) + " +" + std::to_string(c.submitted);
        EXPECT_EQ(service.Experience(), c.total) << label;
        EXPECT_EQ(service.CurrentLevel(), c.newLevel) << label;
        if (c.newLevel > c.level) {
            EXPECT_EQ(levelUps, std::vector<int>{c.newLevel}) << label;
            EXPECT_EQ(noLevelUps, 0) << label;
        } else {
            EXPECT_TRUE(levelUps.empty()) << label;
            EXPECT_EQ(noLevelUps, 1) << label;
        }
        PlayerExperienceService& reloaded = Start();
        EXPECT_EQ(reloaded.Experience(), c.total) << label;
        EXPECT_EQ(reloaded.CurrentLevel(), c.newLevel) << label;
    }
}

TEST_F(PlayerExperienceServiceTest, TheRewardChannelCarriesTheNewTotalBeforeTheCallbacks) {
    PlayerExperienceService& service = StartAt(4, 600);
    const auto channel = std::make_shared<IntEventChannelSO>();
    service.SetOnExperienceRewardedChannel(channel);
    const ListenerToken token;
    std::vector<std::string> heard;
    channel->onEvent->AddListener(token,
                                  [&](int total) { heard.push_back("total " + std::to_string(total)); });

    service.SubmitExperience(100, {}, [&] { heard.push_back("no level-up"); });

    EXPECT_EQ(heard, (std::vector<std::string>{"total 700", "no level-up"}));
}

TEST_F(PlayerExperienceServiceTest, TheLevelUpCallbackSeesTheOldLevelAndTheAnalyticsEventIsSent) {
    PlayerExperienceService& service = StartAt(3, 250);
    int levelSeen = 0;

    service.SubmitExperience(280, [&](int) { levelSeen = service.CurrentLevel(); });

    EXPECT_EQ(levelSeen, 3);
    EXPECT_EQ(log_.Count("player_level_up_4"), 1U);
}

TEST_F(PlayerExperienceServiceTest, ALaggingLevelCatchesUpInOneStepWithOneEvent) {
    PlayerExperienceService& service = StartAt(2, 1000);
    std::vector<int> levelUps;

    service.SubmitExperience(10, [&](int level) { levelUps.push_back(level); });

    EXPECT_EQ(service.CurrentLevel(), 5);
    EXPECT_EQ(levelUps, std::vector<int>{5});
    EXPECT_EQ(log_.Count("player_level_up_"), 1U);
    EXPECT_TRUE(log_.Contains("player_level_up_5"));
}

TEST_F(PlayerExperienceServiceTest, TheTotalStopsAtTheLargestIntInsteadOfWrapping) {
    const int nearMax = std::numeric_limits<int>::max() - 5;
    PlayerExperienceService& service = StartAt(PlayerExperienceService::kHighestLevel, nearMax);

    service.SubmitExperience(1000);

    EXPECT_EQ(service.Experience(), std::numeric_limits<int>::max());
    EXPECT_EQ(service.CurrentLevel(), PlayerExperienceService::kHighestLevel);
}

TEST_F(PlayerExperienceServiceTest, ACloudCopyIsTakenOnceAndOnlyWhenNoLocalFileWasFound) {
    SaveExperienceDataClass cloud;
    cloud.Experience = 900;
    cloud.CurrentLevel = 4;

    PlayerExperienceService& fresh = Start();
    EXPECT_TRUE(fresh.TrySetExperienceProgress(cloud));
    EXPECT_EQ(fresh.CurrentLevel(), 4);
    EXPECT_EQ(fresh.Experience(), 900);
    SaveExperienceDataClass second = cloud;
    second.Experience = 5;
    EXPECT_FALSE(fresh.TrySetExperienceProgress(second));
    fresh.ResetProgress();
    EXPECT_FALSE(fresh.TrySetExperienceProgress(second)) << "a reset does not open the door again";

    PlayerExperienceService& existing = Start();
    EXPECT_FALSE(existing.TrySetExperienceProgress(cloud));
    EXPECT_EQ(existing.CurrentLevel(), 1);
}

TEST_F(PlayerExperienceServiceTest, ACloudCopyOutOfRangeIsRefusedAndASoundOneMayFollow) {
    struct Case {
        int experience;
        int level;
    };
    const std::vector<Case> cases = {
        {-1, 2},
        {100, 0},
        {100, -3},
        {100, PlayerExperienceService::kHighestLevel + 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File("ExperienceDataoffline.dat"));
        PlayerExperienceService& service = Start();
        SaveExperienceDataClass bad;
        bad.Experience = c.experience;
        bad.CurrentLevel = c.level;

        EXPECT_FALSE(service.TrySetExperienceProgress(bad)) << c.experience << " " << c.level;
        EXPECT_EQ(service.CurrentLevel(), 1);

        SaveExperienceDataClass good;
        good.Experience = 250;
        good.CurrentLevel = 3;
        EXPECT_TRUE(service.TrySetExperienceProgress(good));
    }
}

TEST_F(PlayerExperienceServiceTest, DebugLevelChangesSaveAndStopAtLevelOne) {
    PlayerExperienceService& service = Start();
    std::filesystem::remove(File("ExperienceDataoffline.dat"));
    service.ReduceLevel();
    EXPECT_EQ(service.CurrentLevel(), 1);
    EXPECT_TRUE(std::filesystem::exists(File("ExperienceDataoffline.dat"))) << "still saves";

    service.AddPlayerLevel();
    service.AddPlayerLevel();
    EXPECT_EQ(service.CurrentLevel(), 3);
    EXPECT_EQ(service.Experience(), 0);
    EXPECT_TRUE(log_.Contains("player_level_up_3"));

    PlayerExperienceService& reloaded = Start();
    EXPECT_EQ(reloaded.CurrentLevel(), 3);
}

TEST_F(PlayerExperienceServiceTest, ADamagedFileGivesANewAccountAndKeepsACopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        for (const auto& old : save_test::FilesStartingWith(folder_.Path(), "ExperienceDataoffline.dat.")) {
            std::filesystem::remove(File(old));
        }
        StartAt(5, 1200);
        const std::string damaged =
            save_test::Damaged(save_test::ReadFile(File("ExperienceDataoffline.dat")), damage);
        save_test::WriteFile(File("ExperienceDataoffline.dat"), damaged);

        PlayerExperienceService& service = Start();

        EXPECT_EQ(service.CurrentLevel(), 1);
        EXPECT_EQ(service.Experience(), 0);
        const auto copies =
            save_test::FilesStartingWith(folder_.Path(), "ExperienceDataoffline.dat.damaged-");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(save_test::ReadFile(File(copies.front())), damaged);
        SaveExperienceDataClass cloud;
        cloud.CurrentLevel = 5;
        cloud.Experience = 1200;
        EXPECT_TRUE(service.TrySetExperienceProgress(cloud)) << "the cloud may still restore it";
    }
}

TEST_F(PlayerExperienceServiceTest, InitialisingTwiceLoadsOnce) {
    PlayerExperienceService& service = StartAt(3, 250);
    std::filesystem::remove(File("ExperienceDataoffline.dat"));

    service.InitializeService();

    EXPECT_EQ(service.CurrentLevel(), 3);
    EXPECT_FALSE(std::filesystem::exists(File("ExperienceDataoffline.dat")));
}

TEST_F(PlayerExperienceServiceTest, SavesStayInTheSetTheSessionStartedWith) {
    PlayerExperienceService& service = Start(save_test::kOnline);
    session_->World().Net().SetReachability(save_test::kOffline);

    service.SubmitExperience(0);

    EXPECT_FALSE(std::filesystem::exists(File("ExperienceDataoffline.dat")));
    EXPECT_EQ(Start(save_test::kOffline).Experience(), 60) << "offline start reads the online set";
}

} // namespace
