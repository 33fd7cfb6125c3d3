// The internet watch: when it checks, what it announces, and that it stops with its service.

#include "core/network/InternetConnectionService.h"
#include "engine/async/Subscription.h"
#include "engine/core/World.h"
#include "engine/platform/NetworkReachability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

using engine::NetworkReachability;

class InternetConnectionServiceTest : public ::testing::Test {
protected:
    InternetConnectionServiceTest() {
        service_ =
            &world_.CreateGameObject("InternetConnectionService").AddComponent<InternetConnectionService>();
        lost_ = service_->InternetConnectionLostSubject().Subscribe([this] { Note("lost"); });
        available_ = service_->InternetConnectionAvailableSubject().Subscribe([this] { Note("available"); });
    }
    // The watch counts from the frame it is started for: the first one, which ends at kFrame.
    double SinceStart() const { return world_.Time().UnscaledTime() - kFrame; }
    void Note(const std::string& what) {
        heard_.push_back(what + " at " + std::to_string(static_cast<int>(SinceStart() * 10.0 + 0.5)));
    }
    void Network(NetworkReachability reachability) { world_.Net().SetReachability(reachability); }
    // Until `seconds` of real time since the start, in eighths of a second.
    void Until(double seconds) {
        while (SinceStart() < seconds - 1e-9) {
            world_.Step(kFrame);
        }
    }
    static constexpr double kFrame = 0.125;

    engine::World world_;
    InternetConnectionService* service_ = nullptr;
    engine::Subscription lost_;
    engine::Subscription available_;
    // What was announced, with the time in tenths of a second.
    std::vector<std::string> heard_;
};

TEST_F(InternetConnectionServiceTest, OfflineStartAnnouncesTheLossOnceThenTheReturnAtTheNextCheck) {
    Network(NetworkReachability::NotReachable);
    service_->InitializeService();
    Until(3.375);
    EXPECT_TRUE(heard_.empty());
    Until(5.0);
    EXPECT_EQ(heard_, std::vector<std::string>{"lost at 35"});
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Until(20.0);
    EXPECT_EQ(heard_, (std::vector<std::string>{"lost at 35", "available at 85"}));
}

TEST_F(InternetConnectionServiceTest, StayingConnectedAnnouncesOnceAndSwitchingNetworksAnnouncesNothing) {
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    world_.Time().SetTimeScale(0.0f); // the checks run on real time
    service_->InitializeService();
    Until(10.0);
    Network(NetworkReachability::ReachableViaCarrierDataNetwork);
    Until(30.0);
    EXPECT_EQ(heard_, std::vector<std::string>{"available at 35"});
    EXPECT_EQ(service_->LastConnectionStatus(), true);
}

TEST_F(InternetConnectionServiceTest, AChangeBetweenTwoChecksThatComesAndGoesIsNeverSeen) {
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    service_->InitializeService();
    Until(4.0);
    Network(NetworkReachability::NotReachable);
    Until(6.0);
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Until(20.0);
    EXPECT_EQ(heard_, std::vector<std::string>{"available at 35"});
}

TEST_F(InternetConnectionServiceTest, ASecondInitialisationStartsNoSecondWatch) {
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    service_->InitializeService();
    Until(2.0);
    service_->InitializeService();
    Until(6.0);
    Network(NetworkReachability::NotReachable);
    // A second watch started at 2 s would check at 7.5 s.
    Until(8.375);
    EXPECT_EQ(heard_, std::vector<std::string>{"available at 35"});
    Until(9.0);
    EXPECT_EQ(heard_, (std::vector<std::string>{"available at 35", "lost at 85"}));
}

TEST_F(InternetConnectionServiceTest, DestroyingTheServiceEndsTheWatchQuietly) {
    Network(NetworkReachability::NotReachable);
    service_->InitializeService();
    Until(4.0);
    world_.Destroy(service_->GetGameObject());
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Until(20.0);
    EXPECT_EQ(heard_, std::vector<std::string>{"lost at 35"});
}

} // namespace
