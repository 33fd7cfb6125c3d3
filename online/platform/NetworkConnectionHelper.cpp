#include "online/platform/NetworkConnectionHelper.h"

#include "core/utilities/ArgumentException.h"
#include "engine/core/World.h"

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

InternetConnection NetworkConnectionHelper::InternetConnectionStatus() {
    const NetworkConnectionHelper* const helper = I();
    if (helper == nullptr || !helper->didCheck_) {
        return InternetConnection::NotTested;
    }
    return helper->hasInternet_ ? InternetConnection::Ok : InternetConnection::NotOk;
}

bool NetworkConnectionHelper::HasInternetConnection() {
    return HasNetworkConnection() && InternetConnectionStatus() == InternetConnection::Ok;
}

void NetworkConnectionHelper::Start() {
    if (I() != this) {
        return;
    }
    // The check never throws into the game: an unknown reachability is no internet.
    bool reachable = false;
    try {
        reachable = HasNetworkConnection(GetWorld().Net());
    } catch (const ArgumentOutOfRangeException&) {
        reachable = false;
    }
    hasInternet_ = reachable;
    didCheck_ = true;
}

} // namespace vexium
