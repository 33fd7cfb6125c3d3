// What the online start-up reports while the cloud and platform services are not part of the game.

#include "core/events/ListenerToken.h"
#include "core/services/GameInstance.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "online/FirebaseAuthFlow.h"
#include "online/FirebaseDependencies.h"
#include "online/FirestoreLocalData.h"
#include "online/SocialLogin.h"
#include "online/platform/KPlatformAnalytics.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;

namespace {

class OnlineStartupTest : public ::testing::Test {
protected:
    void CountEvents() {
        FirebaseDependencies::Current().FailureEvent.AddListener(token_, [this] { ++failures_; });
        FirebaseDependencies::Current().InitializedEvent.AddListener(token_, [this] { ++initialized_; });
    }

    ListenerToken token_;
    int failures_ = 0;
    int initialized_ = 0;
};

TEST_F(OnlineStartupTest, DependencyCheckFailsAtOnceWithOrWithoutANetwork) {
    struct Case {
        engine::NetworkReachability network;
        const char* reason;
    };
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, "FD: Exception: there is no network connection"},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         "FD: Exception: the cloud services are not part of this build"},
    };
    CountEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        failures_ = 0;
        engine::World world;
        world.Net().SetReachability(c.network);
        FirebaseDependencies& dependencies =
            world.CreateGameObject("Online").AddComponent<FirebaseDependencies>();
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        const engine::Task<void> check = dependencies.InitDependencies(engine::CancellationToken());
        EXPECT_EQ(check.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(failures_, 1);
        EXPECT_EQ(initialized_, 0);
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text.rfind("### FD: Check and fix - ", 0), 0u);
        EXPECT_EQ(log.Lines()[1].text.rfind("### " + std::string(c.reason) + " - ", 0), 0u);
    }
}

TEST_F(OnlineStartupTest, CancelledDependencyCheckRaisesNothing) {
    CountEvents();
    engine::World world;
    FirebaseDependencies& dependencies =
        world.CreateGameObject("Online").AddComponent<FirebaseDependencies>();
    engine::CancellationTokenSource source;
    source.Cancel();
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    dependencies.InitDependencies(source.Token()).Forget();
    EXPECT_EQ(failures_, 0);
    EXPECT_FALSE(log.Contains("FD: Exception"));
}

TEST_F(OnlineStartupTest, PlatformAnalyticsReportReadyOnceTheInternetCheckHasAnswered) {
    struct Case {
        engine::NetworkReachability network;
        const char* line;
    };
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, "### KA: No internet disabling analytics - "},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork,
         "### KA: Platform services initialized - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const GameInstance process; // each case starts as a new process does
        engine::World world;
        world.Net().SetReachability(c.network);
        world.CreateGameObject("Network").AddComponent<NetworkConnectionHelper>();
        world.CreateGameObject("Online").AddComponent<KPlatformAnalytics>();
        EXPECT_FALSE(KPlatformAnalytics::Current().Ready) << "not before it starts";
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        world.StepFrames(3);
        EXPECT_TRUE(KPlatformAnalytics::Current().Ready);
        EXPECT_EQ(log.Count(c.line), 1u);
    }
}

TEST_F(OnlineStartupTest, SignInAndCloudFlagsStayDownAndTheirEventsAreQuiet) {
    EXPECT_FALSE(SocialLogin::Current().Done);
    EXPECT_FALSE(FirebaseAuthFlow::Current().Done);
    EXPECT_FALSE(FirestoreLocalData::Current().Done);
    int raised = 0;
    SocialLogin::Current().failureEvent.AddListener(token_, [&raised] { ++raised; });
    SocialLogin::Current().failureEvent.AddListener(token_, [&raised] { ++raised; });
    SocialLogin::Current().failureEvent.Invoke();
    EXPECT_EQ(raised, 2) << "a listener added twice is called twice";
    FirebaseAuthFlow::Current().failureEvent.Invoke(); // raising without listeners does nothing
    FirestoreLocalData::Current().failureEvent.Invoke();
    {
        const GameInstance process; // a new game instance starts without listeners
        SocialLogin::Current().failureEvent.Invoke();
    }
    EXPECT_EQ(raised, 2);
}

} // namespace
