#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/platform/NetworkReachability.h"
#include "online/platform/InternetConnection.h"

namespace vexium {

// The one network check of the online features and of the save-file names. It joins the platform's
// live reachability with one internet check made when the component starts: an online feature may be
// tried only while both say yes. The platform layer has no web requests, so the start-up check takes
// the reachability the platform reports at that moment as its answer; a device that was offline at
// start stays without internet for the rest of the run, as after a failed request.
class NetworkConnectionHelper : public SingletonComponent<NetworkConnectionHelper> {
public:
    // True when the platform reports reachability through the carrier data network or a local
    // network, false when it reports none. A value outside the three known states is an
    // ArgumentOutOfRangeException ("reachability").
    static bool HasNetworkConnection(const engine::Network& network);
    // The same for the world of the instance in use; false when there is none.
    static bool HasNetworkConnection();

    // NotTested until the start-up check of the instance in use has finished (also without an
    // instance), then Ok or NotOk.
    static InternetConnection InternetConnectionStatus();
    // A network connection now, and the start-up check answered Ok.
    static bool HasInternetConnection();

protected:
    NetworkConnectionHelper& GetCurrentInstance() override { return *this; }
    // The start-up check.
    void Start() override;

private:
    bool didCheck_ = false;
    bool hasInternet_ = false;
};

} // namespace vexium
