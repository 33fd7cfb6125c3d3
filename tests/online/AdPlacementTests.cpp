// Every rewarded placement against every way an ad can end (no internet, no ad, watched, closed
// early, failed, no answer): what its callback hears, the player's counters, the toasts, the time
// scale and the music; and when an interstitial is refused.

#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "data/hub/DataController.h"
#include "engine/audio/AudioSource.h"
#include "engine/persist/BinarySerializer.h"
#include "flow/RunTestSupport.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"
#include "online/GameplayRefreshCardsAdsEvent.h"
#include "online/LocalAdProvider.h"
#include "online/platform/AnalyticsSink.h"
#include "online/platform/AnalyticsTimerDataClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// The network state for the tests in which ads can load; save_test::kOffline is its counterpart.
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

// Which callback hears which outcome, and which music and time scale the outcome leaves.
enum class Area {
    Menu,       // hears a reward only; time forced to 1, menu music
    Run,        // hears every outcome; gameplay music, time left as the ad left it
    Revive,     // as Run, with time back to 1
    LuckyTrain, // hears nothing; time and music left as the ad left them
};

struct Placement {
    RewardedAdPlacements placement;
    // A pointer to member, so that one table row can read its counter from the live record and
    // from an earlier copy alike.
    int SaveDataClass::*counter;
    Area area;
};

// Both placement tests walk this table. A placement added here is checked against every ending,
// and its area picks the expected callbacks, time scale and music.
const Placement kPlacements[] = {
    {RewardedAdPlacements::KRvLabBox, &SaveDataClass::RvLabBox, Area::Menu},
    {RewardedAdPlacements::KRvSecretBox, &SaveDataClass::RvSecretBox, Area::Menu},
    {RewardedAdPlacements::KEnergyRefill, &SaveDataClass::RvEnergyRefill, Area::Menu},
    {RewardedAdPlacements::KRvShopCoins, &SaveDataClass::RvShopCoins, Area::Menu},
    {RewardedAdPlacements::KRvRevive, &SaveDataClass::RvRevive, Area::Revive},
    {RewardedAdPlacements::KRvLuckyTrain, &SaveDataClass::RvLuckyTrain, Area::LuckyTrain},
    {RewardedAdPlacements::KRvRefreshCards, &SaveDataClass::RvRefreshCards, Area::Run},
    {RewardedAdPlacements::KRvSkipDailyWeeklyTask, &SaveDataClass::RvSkipDailyWeeklyTask, Area::Menu},
    {RewardedAdPlacements::KRvRerollGachaBox, &SaveDataClass::RvRerollGachaBox, Area::Menu},
    {RewardedAdPlacements::KRvMonthlyLogin, &SaveDataClass::RvMonthlyLogin, Area::Menu},
    {RewardedAdPlacements::KRvDailyShop, &SaveDataClass::KRvDailyShop, Area::Menu},
    {RewardedAdPlacements::KRvDoubleReward, &SaveDataClass::KRvDoubleReward, Area::Run},
};

// The prefix keeps toasts apart from callback answers, which share one journal.
std::string Toast(std::string_view text) {
    return "toast " + std::string(text);
}

class AdPlacementTest : public ::testing::Test {
protected:
    // Starts a fresh session and hooks the journal to it. It returns nothing because ASSERT_TRUE
    // can only be used in a function that returns void. A test may boot several times.
    void Boot(engine::NetworkReachability network) {
        session_.reset();
        // Every boot gets a folder of its own, numbered by boots_, so that no saved counter
        // reaches the next session. The number moves on afterwards, which lets BootWithPlay
        // prepare the folder in advance.
        session_.emplace(folder_.Path() / std::to_string(boots_++), network);
        ASSERT_TRUE(session_->Booted());
        // The journal hears the callbacks and the toasts in the order they come.
        Advertisement::SetToastDisplay([this](std::string_view text) { journal_.push_back(Toast(text)); });
        for (const Placement& p : kPlacements) {
            Advertisement::SetPlacementAnswer(p.placement, [this](bool rewarded) {
                journal_.push_back(rewarded ? "answer watched" : "answer not watched");
            });
        }
        // Refreshing the cards is answered by an event, so it is heard here and logged in the same
        // words as a callback. An outcome answered both ways would show up as two entries.
        PubSubService::RegisterListener<GameplayRefreshCardsAdsEvent>(
            {token_, [this](const GameplayRefreshCardsAdsEvent& event) {
                 journal_.push_back(event.Success() ? "answer watched" : "answer not watched");
             }});
    }
    engine::World& World() { return session_->World(); }
    // Valid after Boot, and only while the session's provider is the local one; the tests use it
    // to choose how an ad ends and how long it plays.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }
    // Refers to the live record, so a test that wants a difference has to copy the record or the
    // number before the ad.
    const SaveDataClass& Record() { return DataController::I()->Progress(); }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    bool MenuMusicPlays() { return AudioManager::I()->Sources().menuMusic->IsPlaying(); }
    bool GameplayMusicPlays() { return AudioManager::I()->Sources().gameplayMusic->IsPlaying(); }
    // The analytics lines sent since the last call that contain `text`.
    std::vector<std::string> Sent(std::string_view text) {
        // Reading does not move the mark; MarkSent does. Several calls in a row therefore search
        // the same new lines, each for its own text. A file that does not exist yet gives an empty
        // list.
        std::vector<std::string> lines;
        std::ifstream in(World().Data().Root() / AnalyticsSink::kFileName);
        int index = 0;
        for (std::string line; std::getline(in, line); ++index) {
            if (index >= seenLines_ && line.find(text) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    void MarkSent() {
        std::ifstream in(World().Data().Root() / AnalyticsSink::kFileName);
        // Counts finished lines, and Sent skips that many: after 4 lines, indices 0 to 3 are old
        // and 4 is the first new one. Boot does not reset the mark although the new session writes
        // to another folder, so call this after a boot and before Sent.
        seenLines_ = static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    }
    // Real time in steps long enough to get through a time-out quickly.
    void Wait(double seconds) { World().StepSeconds(seconds, 0.1); }

    // Declared before session_, so the session is destroyed while its folder still exists.
    save_test::TempFolder folder_;
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
    ListenerToken token_;
    std::vector<std::string> journal_;
    int seenLines_ = 0;
};

TEST_F(AdPlacementTest, WithoutInternetEveryPlacementOnlyShowsTheNoInternetToast) {
    Boot(save_test::kOffline);
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(std::string(Advertisement::PlacementName(p.placement)));
        journal_.clear();
        Advertisement::ShowRewardedAd(p.placement);
        EXPECT_FALSE(Shown("ConnectionScreen"));
        // Longer than a whole ad, so a callback that came late would still land in the journal.
        Wait(LocalAdProvider::DefaultPlaySeconds + 0.5);
        // Even the placements that hear every outcome get no answer here, unlike the case where
        // there is internet but no ad is ready.
        EXPECT_EQ(journal_, std::vector<std::string>{Toast(Advertisement::NoInternetText)}) << "no callback";
        EXPECT_EQ(Record().TotalRewardedVideosWatched, 0);
        EXPECT_EQ(World().Time().TimeScale(), 1.0f);
    }
}

TEST_F(AdPlacementTest, EachPlacementHearsEachEndingAsItsScreenExpects) {
    using Ending = LocalAdProvider::Ending;
    // What one ending must produce. journalMenu is for placements that hear only a reward,
    // journalRun for those that hear everything, and both fix the order of toast and answer.
    struct Outcome {
        Ending ending;
        double wait;
        std::vector<std::string> journalMenu;
        std::vector<std::string> journalRun;
        std::vector<std::string> statuses;
    };
    const std::string wrong = Toast(Advertisement::SomethingWentWrongText);
    // The order differs by ending: closing early answers first and then shows the toast, the other
    // failures show the toast first. A watched ad reports "Finished" twice, and an ad that was not
    // ready reports no status at all.
    const Outcome outcomes[] = {
        {Ending::NotReady,
         0.1,
         {Toast(Advertisement::AdNotReadyText)},
         {Toast(Advertisement::AdNotReadyText), "answer not watched"},
         {}},
        {Ending::Rewarded, 2.5, {"answer watched"}, {"answer watched"}, {"Finished", "Finished"}},
        {Ending::ClosedEarly, 2.5, {wrong}, {"answer not watched", wrong}, {"Skipped"}},
        {Ending::ShowFailed, 2.5, {wrong}, {wrong, "answer not watched"}, {"Failed"}},
        {Ending::NoAnswer,
         Advertisement::kAnswerTimeoutSeconds + 1.0,
         {wrong},
         {wrong, "answer not watched"},
         {"Failed"}},
    };
    // One session serves all 60 pairs of 12 placements and 5 endings, so every round below begins
    // by putting shared state back.
    Boot(kOnline);
    for (const Placement& p : kPlacements) {
        const std::string name(Advertisement::PlacementName(p.placement));
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(name + " ending " + std::to_string(static_cast<int>(o.ending)));
            // The run placements and the lucky train may leave time stopped and other music
            // playing, so both are restored before the next ad.
            TimeController::I()->NormalizeTimeScale(true);
            AudioManager::I()->PlayMenuMusic();
            // A copy, since the counters add up over the rounds and only their difference tells
            // what this ad did.
            const SaveDataClass before = Record();
            journal_.clear();
            MarkSent();
            Ads().SetEnding(o.ending);

            Advertisement::ShowRewardedAd(p.placement);
            // In these three endings the ad really opens and stops time. With a failed show the
            // connection screen appears but time runs on, and with no ad ready not even the screen
            // appears.
            const bool opened = o.ending == Ending::Rewarded || o.ending == Ending::ClosedEarly ||
                                o.ending == Ending::NoAnswer;
            EXPECT_EQ(Shown("ConnectionScreen"), o.ending != Ending::NotReady);
            EXPECT_EQ(World().Time().TimeScale(), opened ? 0.0f : 1.0f);
            Wait(o.wait);

            EXPECT_FALSE(Shown("ConnectionScreen"));
            const bool hearsAll = p.area == Area::Run || p.area == Area::Revive;
            std::vector<std::string> journal = hearsAll ? o.journalRun : o.journalMenu;
            // The lucky train starts from the menu's list and loses the answer as well, which
            // leaves the toasts; after a watched ad nothing is left.
            if (p.area == Area::LuckyTrain) {
                std::erase(journal, "answer watched");
            }
            EXPECT_EQ(journal_, journal);

            const int watched = o.ending == Ending::Rewarded ? 1 : 0;
            // The total and the placement's own counter rise by one for a watched ad and stay put
            // for every other ending.
            EXPECT_EQ(Record().TotalRewardedVideosWatched - before.TotalRewardedVideosWatched, watched);
            EXPECT_EQ(Record().*p.counter - before.*p.counter, watched);
            EXPECT_EQ(Sent("attribution rewarded_video").size(), static_cast<std::size_t>(watched));
            std::vector<std::string> statuses;
            for (const std::string& line : Sent("events rewarded_ad_watched ")) {
                // Cuts out the value after "ad_status=", which is 10 characters long. With the key
                // at position p, "Finished" starts at p + 10 and the next space is at p + 18, so 8
                // characters are taken. If the status ends the line, no space is found and substr
                // stops at the end of the line.
                statuses.push_back(
                    line.substr(line.find("ad_status=") + 10,
                                line.find(' ', line.find("ad_status=")) - line.find("ad_status=") - 10));
                EXPECT_NE(line.find("ad_placement_name=" + name + " ad_placement_id=" + name),
                          std::string::npos);
            }
            EXPECT_EQ(statuses, o.statuses);

            // The state after the ad has ended. Menu and revive placements put time back to 1 in
            // every ending; the other two leave it at 0 if the ad had opened.
            switch (p.area) {
            case Area::Menu:
                EXPECT_EQ(World().Time().TimeScale(), 1.0f);
                EXPECT_TRUE(MenuMusicPlays());
                break;
            case Area::Revive:
                EXPECT_EQ(World().Time().TimeScale(), 1.0f);
                EXPECT_TRUE(GameplayMusicPlays());
                break;
            case Area::Run:
                EXPECT_EQ(World().Time().TimeScale(), opened ? 0.0f : 1.0f) << "left as the ad left it";
                // Gameplay music is expected even when no ad opened, although the round began with
                // the menu music.
                EXPECT_TRUE(GameplayMusicPlays());
                break;
            case Area::LuckyTrain:
                EXPECT_EQ(World().Time().TimeScale(), opened ? 0.0f : 1.0f);
                // Nobody restarts the music for this placement, so the menu music from the start
                // of the round survives only where no ad opened.
                EXPECT_EQ(MenuMusicPlays(), !opened);
                break;
            }
        }
    }
}

TEST_F(AdPlacementTest, ASecondRequestWhileAnAdPlaysIsAnsweredAtOnceAndLeavesTheFirstItsAnswer) {
    Boot(kOnline);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    // Half a second in, the first ad is still playing when the second request comes.
    Wait(0.5);
    // The revive is used because it hears refusals; a menu placement would stay silent and leave
    // nothing to check.
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvRevive);
    EXPECT_EQ(journal_, std::vector<std::string>{"answer not watched"}) << "the revive hears at once";
    EXPECT_TRUE(Shown("ConnectionScreen")) << "the first ad still plays";
    // Brings the first ad to 2.5 seconds, the same time a watched ad is given in the endings test.
    // Its reward must then arrive and count for the shop coins alone.
    Wait(2.0);
    EXPECT_EQ(journal_, (std::vector<std::string>{"answer not watched", "answer watched"}));
    EXPECT_EQ(Record().RvShopCoins, 1);
    EXPECT_EQ(Record().RvRevive, 0);
}

TEST_F(AdPlacementTest, AnAnswerAfterTheTimeOutIsDropped) {
    Boot(kOnline);
    // The ad outlasts the time-out by 5 seconds, so its reward comes after the request has been
    // given up.
    Ads().SetPlaySeconds(Advertisement::kAnswerTimeoutSeconds + 5.0);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvDoubleReward);
    Wait(Advertisement::kAnswerTimeoutSeconds + 0.5);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{Toast(Advertisement::SomethingWentWrongText), "answer not watched"}));
    // Together with the wait before, this reaches 6.5 seconds past the time-out, beyond the ad's
    // end at 5. The journal must still hold the two entries from the time-out.
    Wait(6.0);
    EXPECT_EQ(journal_.size(), 2u) << "the late reward reaches nobody";
    EXPECT_EQ(Record().TotalRewardedVideosWatched, 0);
}

// Interstitials, with the play-time record saying how many minutes have been reported.
class InterstitialTest : public AdPlacementTest {
protected:
    void BootWithPlay(int reportedMinutes, engine::NetworkReachability network = kOnline) {
        // Uses the number boots_ has now, which is the folder Boot opens next. The record has to
        // be on disk before the session starts and loads it.
        const std::filesystem::path root = folder_.Path() / std::to_string(boots_);
        AnalyticsTimerDataClass record;
        // Five seconds into the minute, so the total agrees with the reported minutes: 10 gives
        // 605 seconds.
        record.totalTimeStorage = reportedMinutes * 60.0 + 5.0;
        record.lastReportedMinutes = reportedMinutes;
        record.sessionsNum = 1;
        ASSERT_TRUE(
            engine::SaveRecordFile(engine::DataFolder(root), AnalyticsTimerDataClass::kFileName, record));
        Boot(network);
    }
    // Moves the clock without stepping the world, unlike Wait, so a minute's gap can pass without
    // playing any frames.
    void LaterBy(double seconds) { World().Clock().Advance(seconds); }
    // Whether an interstitial asked for now plays, to its end.
    bool Plays() {
        // Takes the connection screen right after the request as the sign that an ad opened, then
        // checks that the counter and the analytics agree with it. It runs the ad to its end, so a
        // call that returns true also starts a new one-minute gap for the next call.
        const int before = Record().TotalInterstitialVideosWatched;
        MarkSent();
        Advertisement::ShowInterstitialAd();
        const bool shown = Shown("ConnectionScreen");
        Wait(LocalAdProvider::DefaultPlaySeconds + 0.5);
        EXPECT_EQ(Record().TotalInterstitialVideosWatched - before, shown ? 1 : 0);
        EXPECT_EQ(Sent("interstitial_ad_displayed").size(), shown ? 1u : 0u);
        return shown;
    }
};

TEST_F(InterstitialTest, IsRefusedBeforeMinuteTenWithinAMinuteOfAnyAdOutcomeAndWithoutInternet) {
    BootWithPlay(9);
    // Two minutes go by so that the gap since the start cannot be the reason; what refuses the ad
    // is the 9 reported minutes.
    LaterBy(120.0);
    EXPECT_FALSE(Plays()) << "minute 9";

    BootWithPlay(10);
    EXPECT_FALSE(Plays()) << "within a minute of the ads' start";
    LaterBy(61.0);
    EXPECT_TRUE(Plays());
    EXPECT_EQ(World().Time().TimeScale(), 1.0f);
    EXPECT_TRUE(MenuMusicPlays());
    LaterBy(30.0);
    EXPECT_FALSE(Plays()) << "within a minute of the last interstitial";
    // Clears the gap left by the last interstitial, so the refusal below can come only from the
    // rewarded ad in between.
    LaterBy(61.0);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    Wait(LocalAdProvider::DefaultPlaySeconds + 0.5);
    EXPECT_FALSE(Plays()) << "within a minute of a rewarded outcome";

    // Play time and gap are both satisfied here, which leaves the missing network as the one
    // reason to refuse.
    BootWithPlay(59, save_test::kOffline);
    LaterBy(120.0);
    EXPECT_FALSE(Plays()) << "no internet";
}

TEST_F(InterstitialTest, IsNeverRefusedForTooMuchPlayAndCountsAnAttemptWithNoAdReady) {
    // A high number of reported minutes, to show that play time sets a lower limit and no upper
    // one.
    BootWithPlay(59);
    LaterBy(61.0);
    EXPECT_TRUE(Plays());
    LaterBy(61.0);
    Ads().SetInterstitialReady(false);
    // Plays is not used for this step because it expects the counter to stand still when no screen
    // appears. Here the request counts although no ad was ready.
    const int before = Record().TotalInterstitialVideosWatched;
    Advertisement::ShowInterstitialAd();
    EXPECT_FALSE(Shown("ConnectionScreen"));
    EXPECT_EQ(Record().TotalInterstitialVideosWatched, before + 1);
}

} // namespace
