#include "core/utilities/ArgumentException.h"
#include "engine/core/World.h"
#include "online/platform/NetworkConnectionHelper.h"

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
    EXPECT_FALSE(NetworkConnectionHelper::HasNetworkConnection()) << "no instance";

    engine::World world;
    world.CreateGameObject("Online").AddComponent<NetworkConnectionHelper>();
    world.Net().SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkConnectionHelper::HasNetworkConnection());
    world.Net().SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetworkConnectionHelper::HasNetworkConnection());
}

} // namespace
