#pragma once

namespace engine {

// The platform's three-valued network state. Both reachable values count as connected.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

constexpr bool IsReachable(NetworkReachability reachability) {
    return reachability == NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == NetworkReachability::ReachableViaLocalAreaNetwork;
}

// The current reachability as the platform reports it. There is no real probe on the desktop: the
// value is set by whoever runs the program (a command-line switch, a test).
class Network {
public:
    Network() = default;
    explicit Network(NetworkReachability reachability) : reachability_(reachability) {}

    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    bool IsReachable() const { return engine::IsReachable(reachability_); }

private:
    NetworkReachability reachability_ = NetworkReachability::NotReachable;
};

} // namespace engine
