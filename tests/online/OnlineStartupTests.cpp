// What the dependency check and the platform services report to the online start-up.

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
    // Counts both outcomes on the current FirebaseDependencies. A new GameInstance starts without
    // listeners, so a test that makes one has to call this afterwards.
    void CountEvents() {
        FirebaseDependencies::Current().FailureEvent.AddListener(token_, [this] { ++failures_; });
        FirebaseDependencies::Current().InitializedEvent.AddListener(token_, [this] { ++initialized_; });
    }

    ListenerToken token_;
    int failures_ = 0;
    int initialized_ = 0;
};

TEST_F(OnlineStartupTest, DependencyCheckRaisesItsOutcomeWithOrWithoutANetwork) {
    // When throws is set, the answer doesn't matter: the last row has Available, yet expects a
    // failure and no initialized event.
    struct Case {
        const char* name;
        engine::NetworkReachability network;
        DependencyStatus answer;
        bool throws;
        int initialized;
        int failures;
        const char* lastLine;
    };
    const Case cases[] = {
        {"available offline", engine::NetworkReachability::NotReachable, DependencyStatus::Available, false,
         1, 0, "FD: Available"},
        {"available online", engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         DependencyStatus::Available, false, 1, 0, "FD: Available"},
        // Only the error line: the start-up waits for its time-out.
        {"missing", engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         DependencyStatus::UnavailableMissing, false, 0, 0,
         "FD: Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"throws", engine::NetworkReachability::ReachableViaLocalAreaNetwork, DependencyStatus::Available,
         true, 0, 1, "FD: Exception: the dependency check could not run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row and before CountEvents(), so the listeners belong to this row's
        // instance and those of the row before are gone.
        const GameInstance process;
        CountEvents();
        // The counters belong to the fixture and outlive a row, so without this the second row
        // would read 2 for initialized_.
        failures_ = 0;
        initialized_ = 0;
        // The scripted answer has to be in place before InitDependencies() runs, as the check
        // finishes within that call.
        FirebaseDependencies::LocalAnswer().answer = c.answer;
        FirebaseDependencies::LocalAnswer().throws = c.throws;
        engine::World world;
        world.Net().SetReachability(c.network);
        FirebaseDependencies& dependencies =
            world.CreateGameObject("Online").AddComponent<FirebaseDependencies>();
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        const engine::Task<void> check = dependencies.InitDependencies(engine::CancellationToken());
        // No frame is stepped between the call and this line, so the task must be finished when it
        // is returned. It succeeds even in the row that throws: the exception ends up in the log
        // and the failure event, not in the task.
        EXPECT_EQ(check.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(initialized_, c.initialized);
        EXPECT_EQ(failures_, c.failures);
        // An exception leaves its own status, UnavailableOther, in place of the scripted answer.
        EXPECT_EQ(FirebaseDependencies::Current().DependencyStatus,
                  c.throws ? DependencyStatus::UnavailableOther : c.answer);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front().text.rfind("### FD: Check and fix - ", 0), 0u);
        // Each check asks for a prefix at position 0, ending in a dash, so text after the dash is
        // left open but a longer status name would fail.
        EXPECT_EQ(log.Lines().back().text.rfind("### " + std::string(c.lastLine) + " - ", 0), 0u)
            << log.Lines().back().text;
    }
}

TEST_F(OnlineStartupTest, CancelledDependencyCheckRaisesNothing) {
    CountEvents();
    engine::World world;
    FirebaseDependencies& dependencies =
        world.CreateGameObject("Online").AddComponent<FirebaseDependencies>();
    engine::CancellationTokenSource source;
    // Cancelled before the check begins, so the token is already set on entry. A cancellation must
    // not be taken for a failed check: no failure event and no exception line.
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
    // Being offline also ends in Ready; the two rows differ just in the line that is logged.
    // Whoever waits for Ready is thus not held up by a missing network.
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, "### KA: No internet disabling analytics - "},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork,
         "### KA: Platform services initialized - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const GameInstance process; // each case starts as a new process does
        engine::World world;
        // The reachability is set before the first frame, in which the network helper makes its
        // check; the analytics wait for that result.
        world.Net().SetReachability(c.network);
        world.CreateGameObject("Network").AddComponent<NetworkConnectionHelper>();
        world.CreateGameObject("Online").AddComponent<KPlatformAnalytics>();
        EXPECT_FALSE(KPlatformAnalytics::Current().Ready) << "not before it starts";
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        // Three frames leave room for the check and the analytics that depend on it, and the count
        // of one shows that the line isn't repeated in later frames.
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
    // The same token and an equal listener are added twice on purpose: the event keeps both
    // entries, so one Invoke() raises the count by 2.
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
    // If the listeners had carried over into the new instance, its Invoke() would have brought the
    // count to 4.
    EXPECT_EQ(raised, 2);
}

} // namespace
