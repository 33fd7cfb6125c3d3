// Rewarded ads: what a request does with and without internet, how the local provider plays an ad,
// and how each outcome reaches the player's counters, the time scale and the music.

#include "data/hub/DataController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

// The tests boot with this value for a device that has internet. The offline counterpart comes
// from the shared save_test helpers.
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

// Each test boots a session in a given network state, requests an ad, advances time past the ad's
// length and then reads the outcome from the saved record, the time scale, the music and the
// screens shown. The accessors look everything up again on each call, so they follow the session
// that is current after another Boot.
class AdvertisementTest : public ::testing::Test {
protected:
    // Replaces the running session with a new one. It returns void because ASSERT_TRUE can only be
    // used in a void function.
    void Boot(engine::NetworkReachability network) {
        // The old session is gone before the next one is built, so two never exist at once.
        session_.reset();
        // Each boot gets its own subfolder, 0, then 1, then 2, so counters saved by an earlier
        // boot in the same test do not leak into the next.
        session_.emplace(folder_.Path() / std::to_string(boots_++), network);
        ASSERT_TRUE(session_->Booted());
    }
    engine::World& World() { return session_->World(); }
    // Needs a live Advertisement whose provider is a LocalAdProvider; after the facade is
    // destroyed there is nothing to dereference.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }
    const SaveDataClass& Record() { return DataController::I()->Progress(); }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    bool MenuMusicPlays() { return AudioManager::I()->Sources().menuMusic->IsPlaying(); }

    save_test::TempFolder folder_;
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
};

TEST_F(AdvertisementTest, TheInternetCheckAtStartDecidesForTheWholeRun) {
    Boot(save_test::kOffline);
    EXPECT_EQ(NetworkConnectionHelper::InternetConnectionStatus(), InternetConnection::NotOk);
    // The network returns in the middle of the run. The two checks below then part ways: the
    // network one follows the change, the internet one keeps the answer from the start.
    World().Net().SetReachability(kOnline);
    EXPECT_TRUE(NetworkConnectionHelper::HasNetworkConnection());
    EXPECT_FALSE(NetworkConnectionHelper::HasInternetConnection()) << "offline at start stays offline";

    Boot(kOnline);
    EXPECT_EQ(NetworkConnectionHelper::InternetConnectionStatus(), InternetConnection::Ok);
    EXPECT_TRUE(NetworkConnectionHelper::HasInternetConnection());
    World().Net().SetReachability(save_test::kOffline);
    EXPECT_FALSE(NetworkConnectionHelper::HasInternetConnection()) << "the live reachability counts too";
}

TEST_F(AdvertisementTest, WithoutInternetARequestOnlyShowsTheToast) {
    Boot(save_test::kOffline);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_FALSE(Shown("ConnectionScreen"));
    EXPECT_FALSE(Ads().IsPlaying());
    // Runs past the point where an ad would have ended, so the count of 0 means that none played,
    // not that one is still playing.
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 0.1);
    EXPECT_EQ(Record().TotalRewardedVideosWatched, 0);
}

TEST_F(AdvertisementTest, AnAdPlaysUnderTheOverlayWithTimeAndMusicStoppedAndIsCountedWhenWatched) {
    Boot(kOnline);
    TimeController::I()->NormalizeTimeScale(true);
    // The music has to be playing first, or finding it silent during the ad would prove nothing.
    ASSERT_TRUE(MenuMusicPlays());
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    EXPECT_TRUE(Shown("ConnectionScreen"));
    EXPECT_TRUE(Ads().IsPlaying());
    EXPECT_EQ(World().Time().TimeScale(), 0.0f);
    EXPECT_FALSE(MenuMusicPlays());

    // The time scale is 0 here and the ad is still expected to end within this step, so its length
    // cannot be counted in scaled time.
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 0.05);
    EXPECT_FALSE(Ads().IsPlaying());
    EXPECT_FALSE(Shown("ConnectionScreen"));
    // One watched ad raises two counters from 0 to 1: the total and the one of its own placement.
    EXPECT_EQ(Record().TotalRewardedVideosWatched, 1);
    EXPECT_EQ(Record().RvShopCoins, 1);
    EXPECT_EQ(World().Time().TimeScale(), 1.0f) << "a menu placement forces time back";
    EXPECT_TRUE(MenuMusicPlays());
    EXPECT_FALSE(Shown("Toast"));
}

TEST_F(AdvertisementTest, AnAdThatIsNotWatchedToTheEndCountsNothingAndSaysSo) {
    struct Case {
        LocalAdProvider::Ending ending;
        std::string_view toast;
    };
    const Case cases[] = {
        {LocalAdProvider::Ending::ClosedEarly, Advertisement::SomethingWentWrongText},
        {LocalAdProvider::Ending::ShowFailed, Advertisement::SomethingWentWrongText},
        {LocalAdProvider::Ending::NotReady, Advertisement::AdNotReadyText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        // A new boot for each ending starts with counters at 0 and no toast left from the case
        // before.
        Boot(kOnline);
        // Set after Boot, because the provider is reached through the booted session's
        // Advertisement, and before the request that has to meet this ending.
        Ads().SetEnding(c.ending);
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvDailyShop);
        session_->Advance(LocalAdProvider::DefaultPlaySeconds + 0.05);
        EXPECT_EQ(Record().TotalRewardedVideosWatched, 0);
        EXPECT_EQ(Record().KRvDailyShop, 0);
        EXPECT_FALSE(Shown("ConnectionScreen"));
        EXPECT_EQ(World().Time().TimeScale(), 1.0f);
        if (c.ending != LocalAdProvider::Ending::NotReady) {
            EXPECT_TRUE(Shown("Toast"));
            EXPECT_EQ(engine::FindUi<engine::Text>(World(), "Toast", true)->GetText(), c.toast);
        }
    }
}

TEST_F(AdvertisementTest, TheLuckyTrainPlacementIsCountedButLeavesTimeAndMusicAsTheAdLeftThem) {
    Boot(kOnline);
    // This placement differs from KRvShopCoins only in what happens afterwards. Both are counted,
    // but the shop one ends with scale 1 and music playing, while this one ends with scale 0 and
    // silence.
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvLuckyTrain);
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 0.05);
    EXPECT_EQ(Record().RvLuckyTrain, 1);
    EXPECT_EQ(Record().TotalRewardedVideosWatched, 1);
    EXPECT_EQ(World().Time().TimeScale(), 0.0f);
    EXPECT_FALSE(MenuMusicPlays());
}

TEST_F(AdvertisementTest, WithoutAnAdFacadeAPlacementIsAnsweredAtOnceAsNotWatched) {
    Boot(kOnline);
    World().Destroy(Advertisement::I()->GetGameObject());
    // One frame is run so that the destruction takes effect; the assertion after it confirms that
    // the instance pointer has been cleared.
    session_->Advance(1.0 / 60.0);
    ASSERT_EQ(Advertisement::I(), nullptr);
    // The request is a static call, so it can be made with no instance. No ad starts, which leaves
    // the counter at 0 and the time scale at 1.
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    EXPECT_EQ(Record().TotalRewardedVideosWatched, 0);
    EXPECT_EQ(World().Time().TimeScale(), 1.0f);
}

} // namespace
