// The ad mediation's start-up as the game's provider makes it, its pause and resume, and the ad
// revenue events of what the mediation tells of an ad.

#include "engine/core/World.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "online/platform/AdMediation.h"
#include "online/platform/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Call = AdMediation::Call;

// Gives each test a booted game session. The session sits in an optional so that a test can
// replace it with Boot(), and folder_ is declared before it, so on destruction the session goes
// first, while its folder still exists.
class LocalAdProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    // Ends the old session before the next one is built, so the two don't overlap, and gives each
    // boot its own numbered directory: SetUp() uses "0", a further Boot() in the same test uses
    // "1". The assertion leaves just this method, not the calling test.
    void Boot() {
        session_.reset();
        session_.emplace(folder_.Path() / std::to_string(boots_++),
                         engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(session_->Booted());
    }
    engine::World& World() { return session_->World(); }
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }
    // The "ad_impression" lines sent so far, and the product analytics' revenue lines.
    std::vector<std::string> Sent(std::string_view prefix) {
        std::vector<std::string> lines;
        // Reads the sink's file from its first line on each call and returns the matches in file
        // order, so lines of earlier actions in the same session are counted too. A file that
        // can't be opened gives an empty list.
        std::ifstream in(World().Data().Root() / AnalyticsSink::kFileName);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(prefix)) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    save_test::TempFolder folder_;
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
};

TEST_F(LocalAdProviderTest, StartUpCallsTheMediationInOrderAndNeverLogsTheKey) {
    const std::vector<Call> expected = {
        {"set_consent", {"true"}},
        {"subscribe", {"initialization_completed"}},
        {"subscribe", {"impression_data_ready"}},
        {"subscribe_impression_revenue", {"product"}},
        {"init", {"K3yOf9chr", "rewarded video"}},
        {"subscribe", {"rewarded_video_opened"}},
        {"subscribe", {"rewarded_video_closed"}},
        {"subscribe", {"rewarded_video_show_failed"}},
        {"subscribe", {"rewarded_video_rewarded"}},
        {"subscribe", {"interstitial_opened"}},
        {"subscribe", {"interstitial_closed"}},
        {"subscribe", {"interstitial_show_failed"}},
        {"set_meta_data", {"do_not_sell", "false"}},
        // Ready: the first ads are fetched.
        {"load_rewarded_video", {}},
        {"load_interstitial", {}},
    };
    // The capture has to exist before StartUp(), or the first line asserted below would be missed.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    LocalAdProvider provider(*Advertisement::I());
    provider.StartUp("K3yOf9chr", World().Prefs());

    // Whole lists are compared, so a missing, added or swapped call fails, for example a
    // subscription to the impression data made after init.
    EXPECT_EQ(provider.Mediation().Calls(), expected);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().front().text.find("Local ads: start"), std::string::npos);
    EXPECT_EQ(log.Count("K3yOf9chr"), 0u);
    EXPECT_TRUE(log.Contains("Local ads: initialized"));

    // The game's own provider was started the same way, with the key of the build's settings.
    const std::vector<Call>& game = Ads().Mediation().Calls();
    // Index 4 is the init call, after the consent and three subscriptions, so the size is checked
    // before that element is read.
    ASSERT_GE(game.size(), 5u);
    EXPECT_EQ(game[4], (Call{"init", {"000000000", "rewarded video"}}));
}

TEST_F(LocalAdProviderTest, DoNotSellIsTrueOnlyForTheConsentKeyHoldingTheNumberOne) {
    // Each row puts the key into its state itself, because the rows share one session's
    // preferences. The last row stores the character 1 as text, which must not count as the number
    // 1.
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> set;
        const char* doNotSell;
    };
    const Case cases[] = {
        {"no key", [](engine::PreferenceStore& p) { p.DeleteKey(LocalAdProvider::ConsentKey); }, "false"},
        {"1", [](engine::PreferenceStore& p) { p.SetInt(LocalAdProvider::ConsentKey, 1); }, "true"},
        {"0", [](engine::PreferenceStore& p) { p.SetInt(LocalAdProvider::ConsentKey, 0); }, "false"},
        {"2", [](engine::PreferenceStore& p) { p.SetInt(LocalAdProvider::ConsentKey, 2); }, "false"},
        {"the text 1", [](engine::PreferenceStore& p) { p.SetString(LocalAdProvider::ConsentKey, "1"); },
         "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(World().Prefs());
        LocalAdProvider provider(*Advertisement::I());
        provider.StartUp("K3yOf9chr", World().Prefs());
        const std::vector<Call>& calls = provider.Mediation().Calls();
        // The calls are searched by name, so this test doesn't depend on where in the start-up the
        // entry stands. The iterator is checked before it is read.
        const auto meta = std::find_if(calls.begin(), calls.end(),
                                       [](const Call& call) { return call.name == "set_meta_data"; });
        ASSERT_NE(meta, calls.end());
        EXPECT_EQ(meta->values, (std::vector<std::string>{"do_not_sell", c.doNotSell}));
    }
}

TEST_F(LocalAdProviderTest, TheMediationHearsTheApplicationPauseAndResume) {
    World().SendApplicationPause(true);
    World().SendApplicationPause(false);
    const std::vector<Call>& calls = Ads().Mediation().Calls();
    // The session's start-up has filled the list already, so just the last two entries are
    // compared; the size check keeps end() - 2 inside the list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<Call>(calls.end() - 2, calls.end()),
              (std::vector<Call>{{"on_application_pause", {"true"}}, {"on_application_pause", {"false"}}}));
}

TEST_F(LocalAdProviderTest, AWatchedAdWithAdInformationSendsItsRevenue) {
    // A missing AdInfo and an empty one differ: without it no line is expected, while an empty one
    // still gives two impressions and a product line. Its absent revenue is then written as 0
    // where a number is sent and as nothing where text is sent.
    struct Case {
        const char* what;
        std::optional<AdMediation::AdInfo> info;
        std::vector<std::string> impressions;
        std::vector<std::string> productRevenue;
    };
    const Case cases[] = {
        {"no information", std::nullopt, {}, {}},
        {"with revenue",
         AdMediation::AdInfo{"NetA", "Inst 7", "rewarded video", 0.0125},
         {// The impression as the ad opens: the revenue a number, before the currency.
          "events ad_impression ad_platform=ironSource ad_source=NetA ad_unit_name=Inst 7 "
          "ad_format=rewarded video value=0.0125 currency=USD",
          // The reward: the currency first, then the revenue as text.
          "events ad_impression ad_platform=ironSource ad_source=NetA ad_unit_name=Inst 7 "
          "ad_format=rewarded video currency=USD value=0.0125"},
         {"product ad_impression_revenue ad_network=NetA ad_unit=rewarded video revenue=0.0125"}},
        {"without revenue or names",
         AdMediation::AdInfo{},
         {"events ad_impression ad_platform=ironSource ad_source= ad_unit_name= ad_format= value=0 "
          "currency=USD",
          "events ad_impression ad_platform=ironSource ad_source= ad_unit_name= ad_format= currency=USD "
          "value="},
         {"product ad_impression_revenue ad_network= ad_unit= revenue=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a new analytics file, since otherwise the exact lists below would also hold
        // the lines of the rows before.
        Boot();
        Ads().SetAdInfo(c.info);
        Ads().SetEnding(LocalAdProvider::Ending::Rewarded);
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
        // Runs half a second past the ad's play time in steps of 0.1, so the ad has ended and its
        // reward has been handled when the lines are read.
        World().StepSeconds(LocalAdProvider::DefaultPlaySeconds + 0.5, 0.1);
        EXPECT_EQ(Sent("events ad_impression"), c.impressions);
        EXPECT_EQ(Sent("product ad_impression_revenue"), c.productRevenue);
    }
}

TEST_F(LocalAdProviderTest, AnAdClosedEarlySendsOnlyItsImpression) {
    Ads().SetAdInfo(AdMediation::AdInfo{"NetA", "Inst 7", "rewarded video", 0.5});
    Ads().SetEnding(LocalAdProvider::Ending::ClosedEarly);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
    World().StepSeconds(LocalAdProvider::DefaultPlaySeconds + 0.5, 0.1);
    const std::vector<std::string> impressions = Sent("events ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    // The currency stands last in the line sent as the ad opens, whereas the reward's line would
    // end in value=0.5, so the ending tells which of the two was sent.
    EXPECT_TRUE(impressions[0].ends_with("value=0.5 currency=USD"));
}

} // namespace
