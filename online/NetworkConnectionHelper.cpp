#include "online/NetworkConnectionHelper.h"

#include "core/utilities/ArgumentException.h"

namespace vexium {

bool NetworkConnectionHelper::HasNetworkConnection(const engine::Network& network) {
    const engine::NetworkReachability reachability = network.Reachability();
    switch (reachability) {
    case engine::NetworkReachability::NotReachable:
        return false;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
        return true;
    }
    throw ArgumentOutOfRangeException("reachability", static_cast<long long>(reachability),
                                      "Unknown network reachability");
}

bool NetworkConnectionHelper::HasNetworkConnection() {
    const NetworkConnectionHelper* const helper = I();
    return helper != nullptr && HasNetworkConnection(helper->GetWorld().Net());
}

} // namespace vexium
