/*
 * Checks two questions the game asks about being online: whether the device has a network, and
 * whether the internet answered. The first is read live from the world's reachability. The second
 * rests on a request made as the helper starts, whose result and delay come from the LocalWebProbe
 * script, so a test fills in the script and the reachability before the helper's first frame.
 * Until the answer arrives the status is NotTested; after a success, the live reachability still
 * has a say in each query.
 */
#include "core/utilities/ArgumentException.h"
#include "engine/core/World.h"
#include "online/platform/LocalWebProbe.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <optional>

#include <gtest/gtest.h>

using namespace vexium;

namespace {

TEST(NetworkConnectionHelper, AnyReachabilityCountsAsANetworkConnection) {
    struct Case {
        engine::NetworkReachability reachability;
        bool connected;
    };
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, false},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkConnectionHelper::HasNetworkConnection(engine::Network(c.reachability)), c.connected)
            << static_cast<int>(c.reachability);
    }
}

TEST(NetworkConnectionHelper, AnUnknownReachabilityIsAnError) {
    // 7 is none of the reachabilities in the table above, so the check must throw instead of
    // choosing true or false. The exception has to carry the parameter's name and the raw number.
    const engine::Network network(static_cast<engine::NetworkReachability>(7));
    try {
        NetworkConnectionHelper::HasNetworkConnection(network);
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "reachability");
        EXPECT_EQ(error.ActualValue(), 7);
    }
}

TEST(NetworkConnectionHelper, TheStaticCheckReadsTheNetworkOfTheInstanceInUse) {
    // Has to come before the component is added: without an instance the static check answers
    // false and doesn't throw.
    EXPECT_FALSE(NetworkConnectionHelper::HasNetworkConnection()) << "no instance";

    engine::World world;
    world.CreateGameObject("Online").AddComponent<NetworkConnectionHelper>();
    world.Net().SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkConnectionHelper::HasNetworkConnection());
    world.Net().SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetworkConnectionHelper::HasNetworkConnection());
}

constexpr engine::NetworkReachability kReachable = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

// A helper in a world of its own, its start-up request answered as scripted.
class InternetCheckTest : public ::testing::Test {
protected:
    // The reachability is set before the one frame in which the helper starts, because the
    // start-up check depends on it. A test that scripts the probe must do so before calling this.
    void Start(engine::NetworkReachability reachability = kReachable) {
        world_.Net().SetReachability(reachability);
        world_.CreateGameObject("Online").AddComponent<NetworkConnectionHelper>();
        world_.StepFrames(1);
    }
    void Wait(double seconds) { world_.StepSeconds(seconds, 0.1); }

    engine::World world_;
    // A reference to the script in use, not a copy: what a test writes here reaches the probe, and
    // requests shows the current count.
    LocalWebProbe::Script& probe_ = LocalWebProbe::Current();
};

TEST_F(InternetCheckTest, TheRequestsAnswerDecidesTheStatusOnceItArrives) {
    // Without a scripted answer the status follows the reachability. With one, its kind and its
    // time both count: a success after 4.5 seconds is in time, but the same success after 5.5
    // seconds is too late and gives NotOk, as does an answer that doesn't come.
    struct Case {
        std::optional<WebRequestResult> answer;
        double answerSeconds;
        engine::NetworkReachability reachability;
        InternetConnection status;
    };
    const Case cases[] = {
        {std::nullopt, 0.0, kReachable, InternetConnection::Ok},
        {std::nullopt, 0.0, engine::NetworkReachability::NotReachable, InternetConnection::NotOk},
        {WebRequestResult::Success, 4.5, kReachable, InternetConnection::Ok},
        {WebRequestResult::ConnectionError, 1.0, kReachable, InternetConnection::NotOk},
        {WebRequestResult::ProtocolError, 1.0, kReachable, InternetConnection::NotOk},
        {WebRequestResult::DataError, 1.0, kReachable, InternetConnection::NotOk},
        {WebRequestResult::Success, 5.5, kReachable, InternetConnection::NotOk},
        {WebRequestResult::Success, LocalWebProbe::kNever, kReachable, InternetConnection::NotOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerSeconds);
        // The status is read through static methods, so the instance of the row before is dropped
        // first; each row also gets its own world in place of the fixture's.
        NetworkConnectionHelper::ResetInstance();
        engine::World world;
        world.Net().SetReachability(c.reachability);
        probe_.answer = c.answer;
        probe_.answerSeconds = c.answerSeconds;
        world.CreateGameObject("Online").AddComponent<NetworkConnectionHelper>();
        world.StepFrames(1);
        // With a delay of 0 the answer is there after the first frame, so the waiting state can be
        // seen just in the rows with a delay.
        if (c.answerSeconds > 0.0) {
            EXPECT_EQ(NetworkConnectionHelper::InternetConnectionStatus(), InternetConnection::NotTested);
            EXPECT_FALSE(NetworkConnectionHelper::HasInternetConnection()) << "not before the answer";
        }
        // Half a second past the time-out, even the request that gets no answer has been settled.
        world.StepSeconds(NetworkConnectionHelper::kRequestTimeoutSeconds + 0.5, 0.1);
        EXPECT_EQ(NetworkConnectionHelper::InternetConnectionStatus(), c.status);
        EXPECT_EQ(NetworkConnectionHelper::HasInternetConnection(), c.status == InternetConnection::Ok);
    }
}

TEST_F(InternetCheckTest, AfterASuccessfulCheckTheLiveReachabilityDecides) {
    Start();
    ASSERT_TRUE(NetworkConnectionHelper::HasInternetConnection());
    world_.Net().SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetworkConnectionHelper::HasInternetConnection());
    world_.Net().SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkConnectionHelper::HasInternetConnection());
    // Three queries and two changes of reachability have passed by now, and the count is still
    // that of the start-up.
    EXPECT_EQ(probe_.requests, 1) << "the request is made once per run";
}

TEST_F(InternetCheckTest, OfflineAtStartStaysOfflineAfterTheNetworkComesBack) {
    // The opposite of the test above: the check failed at the start, and its NotOk outweighs a
    // live network, even six seconds later.
    Start(engine::NetworkReachability::NotReachable);
    world_.Net().SetReachability(kReachable);
    Wait(6.0);
    EXPECT_FALSE(NetworkConnectionHelper::HasInternetConnection());
    EXPECT_EQ(NetworkConnectionHelper::InternetConnectionStatus(), InternetConnection::NotOk);
}

TEST_F(InternetCheckTest, TheAsyncAnswerWaitsForTheRequestUnderWay) {
    probe_.answerSeconds = 2.0;
    Start();
    engine::Task<bool> answer = NetworkConnectionHelper::HasInternetConnectionAsync();
    // The answer is due at 2.0 seconds: the task must still be open after 1.0 and finished after
    // 2.5.
    Wait(1.0);
    EXPECT_FALSE(answer.IsCompleted());
    Wait(1.5);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.Result());
    EXPECT_EQ(probe_.requests, 1) << "it waits for the request, it does not send another";
}

TEST_F(InternetCheckTest, WithoutANetworkTheAsyncAnswerIsFalseAtOnceAndSendsNothing) {
    // The script promises a success after two seconds, so a task that waited for it would be
    // neither finished at once nor false.
    probe_.answer = WebRequestResult::Success;
    probe_.answerSeconds = 2.0;
    Start(engine::NetworkReachability::NotReachable);
    // Counted after the start, so the comparison covers just what the async call itself adds.
    const int sent = probe_.requests;
    engine::Task<bool> answer = NetworkConnectionHelper::HasInternetConnectionAsync();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(probe_.requests, sent);
}

} // namespace
