// The analytics events by name, the attribution events, and the play-time tracker on a controlled
// clock.

#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "online/platform/AnalyticsSink.h"
#include "online/platform/AnalyticsTimerService.h"
#include "online/platform/AppsFlyerEvents.h"
#include "online/platform/KCustomAnalytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vexium;

namespace {

// Pins the text that analytics calls leave in the sink's file, and the minute reports of the
// play-time tracker. The event tests open the sink on a world's data folder, call the senders and
// compare just the lines added since the last look. The timer tests run the tracker in a world
// whose UTC clock is set by hand while play comes from stepped frames. They destroy that world and
// build another over the same folder to act out a relaunch, so what the tracker saved is the only
// thing that carries its state from one launch to the next.
std::vector<std::string> SentLines(engine::World& world) {
    std::vector<std::string> lines;
    // Before anything has been sent there may be no file; the stream then fails to open, the loop
    // body never runs and the result is empty.
    std::ifstream in(world.Data().Root() / AnalyticsSink::kFileName);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsSink::Open(world_.Data());
        // These two facts supply the 2 in the expected "location_2_..." names and the Rifle in
        // "equipped_weapon_Rifle".
        KCustomAnalytics::SetFacts({[] { return 2; }, [] { return std::optional<std::string>("Rifle"); }});
    }
    // The lines sent since the last call.
    std::vector<std::string> Sent() {
        // The whole file is read each time and the first seen_ lines are cut off, so the file may
        // only grow during a test. With seen_ at 1 and two new lines, all holds 3, fresh holds the
        // last 2 and seen_ becomes 3.
        std::vector<std::string> all = SentLines(world_);
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }

    engine::World world_;
    std::size_t seen_ = 0;
};

TEST_F(AnalyticsEventsTest, EachOperationSendsItsEventsByName) {
    struct Case {
        std::function<void()> send;
        std::vector<std::string> events;
    };
    // Where a call takes a location itself, the argument wins over the fact:
    // LocationNarrativeAppeared(5) gives location_5 although the current location is 2.
    // LocationStart is the one row that expects two events, and their order counts.
    const Case cases[] = {
        {[] { KCustomAnalytics::TutorialNarrative(3); }, {"tutorial_narrative_step_3"}},
        {[] { KCustomAnalytics::Tutorial(2, 1); }, {"tutorial_phase_2_subPhase_1"}},
        {[] { KCustomAnalytics::LocationStart(); }, {"location_2_start", "equipped_weapon_Rifle"}},
        {[] { KCustomAnalytics::LocationProgress(40); }, {"location_2_progress_40"}},
        {[] { KCustomAnalytics::LocationFinalBossAppeared(); }, {"location_2_final_boss_appeared"}},
        {[] { KCustomAnalytics::LocationFinalBossKilled(); }, {"location_2_final_boss_killed"}},
        {[] { KCustomAnalytics::LocationFinished(); }, {"location_2_finished"}},
        {[] { KCustomAnalytics::LocationNarrativeAppeared(5); }, {"location_5_narrative_appeared"}},
        {[] { KCustomAnalytics::LocationNarrativeClosed(5); }, {"location_5_narrative_closed"}},
        {[] { KCustomAnalytics::LevelUpAppeared(4); }, {"location_2_level_up_4_appeared"}},
        {[] { KCustomAnalytics::LevelUpClaimed(4); }, {"location_2_level_up_4_claimed"}},
        {[] { KCustomAnalytics::LevelUpRerollStarted(4); }, {"location_2_level_up_4_reroll_started"}},
        {[] { KCustomAnalytics::LevelUpRerollFinished(4); }, {"location_2_level_up_4_reroll_finished"}},
        {[] { KCustomAnalytics::LevelUpClaimedAfterReroll(4); },
         {"location_2_level_up_4_claimed_after_reroll"}},
        {[] { KCustomAnalytics::SpecialOfferDisplayed(); }, {"special_offer_displayed"}},
        {[] { KCustomAnalytics::SpecialOfferClosed(); }, {"special_offer_closed"}},
        {[] { KCustomAnalytics::SpecialOfferGameClosed(); }, {"special_offer_game_closed"}},
        {[] { KCustomAnalytics::PiggyBankDisplayed(); }, {"piggy_bank_displayed"}},
        {[] { KCustomAnalytics::PiggyBankClosed(); }, {"piggy_bank_closed"}},
        {[] { KCustomAnalytics::PiggyBankGameClosed(); }, {"piggy_bank_game_closed"}},
        {[] { KCustomAnalytics::MonthlyLoginDisplayed(); }, {"monthly_login_displayed"}},
        {[] { KCustomAnalytics::MonthlyLoginDayRewardClaimed(17, "ad"); },
         {"monthly_login_day_17_reward_claimed_by_ad"}},
        {[] { KCustomAnalytics::ConsecutiveRewardReached(); }, {"monthly_login_consecutive_reward_reached"}},
        {[] { KCustomAnalytics::ConsecutiveRewardClaimed(); }, {"monthly_login_consecutive_reward_claimed"}},
        {[] { KCustomAnalytics::CumulativeRewardOneReached(); },
         {"monthly_login_cumulative_one_reward_reached"}},
        {[] { KCustomAnalytics::CumulativeRewardOneClaimed(); },
         {"monthly_login_cumulative_reward_one_claimed"}},
        {[] { KCustomAnalytics::CumulativeRewardTwoReached(); },
         {"monthly_login_cumulative_two_reward_reached"}},
        {[] { KCustomAnalytics::CumulativeRewardTwoClaimed(); },
         {"monthly_login_cumulative_reward_two_claimed"}},
        {[] { KCustomAnalytics::DailyWeeklyDisplayed(); }, {"daily_weekly_displayed"}},
        {[] { KCustomAnalytics::DailyWeeklyTypeDisplayed("weekly"); }, {"weekly_opened"}},
        {[] { KCustomAnalytics::DailyWeeklyTaskClaimed("daily", 3, "completion"); },
         {"daily_task_3_claimed_by_completion"}},
        {[] { KCustomAnalytics::DailyWeeklyTasksAmountClaimed("daily", 2); },
         {"daily_tasks_amount_claimed_2"}},
        {[] { KCustomAnalytics::DailyWeeklyBarRewardReached("weekly", 5); },
         {"weekly_bar_rewards_nr_5_reached"}},
        {[] { KCustomAnalytics::DailyWeeklyBarRewardClaimed("weekly", 5); }, {"weekly_bar_reward_5_claimed"}},
        {[] { KCustomAnalytics::AugmentEquipped("Ricochet"); }, {"augment_Ricochet_equipped"}},
        {[] { KCustomAnalytics::WeaponEquipped("Sniper"); }, {"weapon_Sniper_equipped"}},
        {[] { KCustomAnalytics::AugmentEvolved("Ricochet"); }, {"augment_Ricochet_evolved"}},
        {[] { KCustomAnalytics::WeaponEvolved("Sniper"); }, {"weapon_Sniper_evolved"}},
        {[] { KCustomAnalytics::TrialsMenuOpened(); }, {"trials_menu_opened"}},
        {[] { KCustomAnalytics::TreasureHunterModeStarted(); }, {"treasure_hunter_mode_started"}},
        {[] { KCustomAnalytics::TreasureHunterModeResult(true); }, {"treasure_hunter_mode_result_win"}},
        {[] { KCustomAnalytics::TreasureHunterModeResult(false); }, {"treasure_hunter_mode_result_loose"}},
        {[] { KCustomAnalytics::LevelUp(7); }, {"player_level_up_7"}},
        {[] { KCustomAnalytics::AdInterstitial(); }, {"interstitial_ad_displayed"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const std::string& name : c.events) {
            // The sink puts the kind of line before the name, "events" here and "attribution" for
            // the attribution reports further down.
            expected.push_back("events " + name);
        }
        SCOPED_TRACE(c.events.front());
        c.send();
        // Comparing whole lists makes a surplus event fail as well as a missing one. Sent() also
        // moves the mark forward, so each case starts with nothing pending.
        EXPECT_EQ(Sent(), expected);
    }
}

TEST_F(AnalyticsEventsTest, AnAdOutcomeCarriesItsStatusAndPlacementThenNamesThePlacement) {
    const std::pair<AdStatus, std::string> statuses[] = {
        {AdStatus::Failed, "Failed"}, {AdStatus::Skipped, "Skipped"}, {AdStatus::Finished, "Finished"}};
    for (const auto& [status, name] : statuses) {
        KCustomAnalytics::Ad({status, "KRvRevive", "KRvRevive"});
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        EXPECT_EQ(Sent(),
                  (std::vector<std::string>{"events rewarded_ad_watched ad_status=" + name +
                                                " ad_placement_name=KRvRevive ad_placement_id=KRvRevive",
                                            "events rewarded_ad_watched_KRvRevive"}));
    }
}

TEST_F(AnalyticsEventsTest, WithoutThePlayersDataTheEventsNameNoLocationAndNoWeapon) {
    // Empty facts replace those from SetUp. The location then reads -1 and the weapon line is left
    // out, so LocationStart sends one line instead of two.
    KCustomAnalytics::SetFacts({});
    KCustomAnalytics::LocationStart();
    EXPECT_EQ(Sent(), std::vector<std::string>{"events location_-1_start"});
}

TEST_F(AnalyticsEventsTest, AttributionReportsTheLoginOnStartAndEachWatchedAd) {
    world_.CreateGameObject("AppsFlyer").AddComponent<AppsFlyerEvents>();
    // The login and currency lines come from the component's start, which needs a frame; without
    // this step only the ad line would be there.
    world_.StepFrames(1);
    AppsFlyerEvents::EventRewardedAdWatched();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"attribution af_login", "attribution currency_code code=USD",
                                                "attribution rewarded_video"}));
}

TEST_F(AnalyticsEventsTest, TheConversionDataAnswersGoToTheLogUnderTheirOwnNames) {
    // No frame is stepped in this test, so the component's login lines are not sent and the final
    // check for an empty list can hold.
    AppsFlyerEvents& attribution = world_.CreateGameObject("AppsFlyer").AddComponent<AppsFlyerEvents>();
    struct Case {
        void (AppsFlyerEvents::*callback)(std::string_view);
        const char* name;
    };
    const Case cases[] = {
        {&AppsFlyerEvents::onConversionDataSuccess, "onConversionDataSuccess"},
        {&AppsFlyerEvents::onConversionDataFail, "onConversionDataFail"},
        {&AppsFlyerEvents::onAppOpenAttribution, "onAppOpenAttribution"},
        {&AppsFlyerEvents::onAppOpenAttributionFailure, "onAppOpenAttributionFailure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each callback keeps the count of one line and the index 0 below about
        // that callback alone.
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        (attribution.*c.callback)("{\"af_status\":\"Organic\"}");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(std::string(c.name) + ": {\"af_status\":\"Organic\"}"),
                  std::string::npos);
    }
    EXPECT_TRUE(Sent().empty()) << "no analytics event";
}

// The tracker on a fixed UTC clock; real time moves with the world's frames.
class AnalyticsTimerTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so adding up frames brings no rounding error: 59
    // seconds are 236 whole frames.
    static constexpr double kFrame = 0.25;
    const engine::DateTime kStart = *engine::DateTime::TryMake(2026, 3, 1, 10, 0, 0);

    // The body runs after all members are initialised, including the folder and the optional world
    // declared further down, which Launch needs.
    AnalyticsTimerTest() { Launch(); }

    void Launch() {
        // The pointer belongs to a component of the old world and would dangle once that world is
        // reset.
        timer_ = nullptr;
        world_.reset();
        world_.emplace(engine::WorldSettings{folder_, {}, {}, {}});
        // TimeSpan takes ticks, hence the factor. The new world resumes at the accumulated
        // clockSeconds_, not at kStart, so an hour spent away still shows after a relaunch: 10:00
        // plus 3600 seconds is 11:00.
        world_->Clock().SetFixed(kStart + engine::TimeSpan(static_cast<std::int64_t>(
                                              clockSeconds_ * engine::DateTime::kTicksPerSecond)));
        timer_ = &world_->CreateGameObject("Timer").AddComponent<AnalyticsTimerService>();
        timer_->OnMinutePassed.AddListener(token_, [this](int minute, int sessions) {
            // Launch does not clear this list, so it gathers the reports of all launches within
            // one test.
            reports_.push_back({minute, sessions});
        });
        // One frame lets the component start. It can add at most 0.25 seconds of play, which the
        // margins in the tests allow for.
        world_->StepFrames(1, kFrame);
    }
    void Play(double seconds) { world_->StepSeconds(seconds, kFrame); }
    void Away(double seconds) {
        // The clock has to move between the two pause messages, so that the tracker finds the gap
        // when it resumes. No frame is stepped meanwhile, so no play is added.
        world_->SendApplicationPause(true);
        clockSeconds_ += seconds;
        world_->Clock().SetFixed(kStart + engine::TimeSpan(static_cast<std::int64_t>(
                                              clockSeconds_ * engine::DateTime::kTicksPerSecond)));
        world_->SendApplicationPause(false);
    }
    engine::LoadResult<AnalyticsTimerDataClass> Saved() const {
        // Reads the file anew on each call, so it shows what the tracker wrote to disk and not
        // what it holds in memory.
        return engine::LoadRecordFile<AnalyticsTimerDataClass>(engine::DataFolder(folder_),
                                                               AnalyticsTimerDataClass::kFileName);
    }

    // The order of these members matters: folder_ is built from temp_, and the world, declared
    // after both, is destroyed before the temporary folder goes.
    test_support::TempFolder temp_;
    std::filesystem::path folder_ = temp_.Path() / "data";
    double clockSeconds_ = 0.0;
    std::optional<engine::World> world_;
    AnalyticsTimerService* timer_ = nullptr;
    ListenerToken token_;
    std::vector<std::pair<int, int>> reports_;
};

TEST_F(AnalyticsTimerTest, TheFirstSessionCountsAndMinuteOneIsReportedAfterSixtySecondsOfPlay) {
    EXPECT_EQ(timer_->Data().sessionsNum, 1);
    // With the launch frame this comes to 59.25 seconds at most, still short of a minute; the next
    // 1.5 seconds carry it past 60.
    Play(59.0);
    EXPECT_TRUE(reports_.empty());
    Play(1.5);
    // A report pairs the minute with the session count, here minute 1 in session 1.
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{1, 1}}));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved().Value().lastReportedMinutes, 1);
    EXPECT_FALSE(AnalyticsTimerService::HasPlentyOfTimePassed(2));
    EXPECT_TRUE(AnalyticsTimerService::HasPlentyOfTimePassed(1));
}

TEST_F(AnalyticsTimerTest, OnlyAPauseOfFiveWholeMinutesCountsANewSession) {
    struct Case {
        double awaySeconds;
        int sessions;
    };
    // 299 and 300 seconds, the two sides of the five-minute limit.
    const Case cases[] = {{4 * 60 + 59, 1}, {5 * 60, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        // The world goes first so that nothing is using the folder when it is removed. Without the
        // removal the second case would start from the first one's saved record and its session
        // count.
        world_.reset();
        std::filesystem::remove_all(folder_);
        Launch();
        Play(10.0);
        Away(c.awaySeconds);
        EXPECT_EQ(timer_->Data().sessionsNum, c.sessions);
    }
}

TEST_F(AnalyticsTimerTest, TimeAwayDoesNotCountAndPlayAddsUpAcrossLaunches) {
    Play(50.0);
    // An hour is well past five minutes, so the session count rises to 2, yet the played time
    // stays at about 50 seconds.
    Away(3600.0);
    EXPECT_TRUE(reports_.empty()) << "time in the background is no play";
    EXPECT_EQ(timer_->Data().sessionsNum, 2);
    Launch();
    EXPECT_EQ(timer_->Data().sessionsNum, 2) << "the relaunch comes at once after the last session";
    // 50 and 10.5 seconds pass 60 only if the first launch's play was read back from the file;
    // alone, the second launch would report nothing.
    Play(10.5);
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(AnalyticsTimerTest, NothingIsReportedFromMinuteSixtyOn) {
    AnalyticsTimerDataClass record;
    // Played time is kept in seconds: 3590, ten short of minute sixty.
    record.totalTimeStorage = 59 * 60 + 50;
    record.lastReportedMinutes = 59;
    record.sessionsNum = 4;
    world_.reset();
    ASSERT_TRUE(
        engine::SaveRecordFile(engine::DataFolder(folder_), AnalyticsTimerDataClass::kFileName, record));
    Launch();
    // This reaches about 3710 seconds, past minutes 60 and 61, so a report for either would show
    // up.
    Play(120.0);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(timer_->Data().lastReportedMinutes, 59);
    EXPECT_TRUE(AnalyticsTimerService::HasPlentyOfTimePassed(10));
}

TEST_F(AnalyticsTimerTest, ADamagedRecordIsReplacedByAFreshOne) {
    world_.reset();
    {
        // The stream does not create folders and relies on the fixture's first launch for this
        // one. The inner scope closes it, so the text is on disk before the relaunch reads it.
        std::ofstream damaged(folder_ / AnalyticsTimerDataClass::kFileName, std::ios::binary);
        damaged << "not a record";
    }
    // Has to be in place before Launch, because the warning is logged while the record is loaded.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    Launch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AnalyticsTimerDataClass.dat"));
    EXPECT_EQ(timer_->Data().sessionsNum, 1);
    ASSERT_TRUE(Saved()) << "the damaged file is gone and a sound one stands in its place";
    EXPECT_EQ(Saved().Value().lastReportedMinutes, 0);
}

} // namespace
