#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/core/Routine.h"
#include "engine/platform/NetworkReachability.h"
#include "online/platform/InternetConnection.h"

namespace vexium {

// The one network check of the online features and of the save-file names. It joins the platform's
// live reachability with one web request (LocalWebProbe) made when the component starts: an online
// feature may be tried only while both say yes. The request is made once per run, so a device that
// was offline at start stays without internet until the game is started again.
class NetworkConnectionHelper : public SingletonComponent<NetworkConnectionHelper> {
public:
    // Seconds of real time the request may take before it counts as failed.
    static constexpr double kRequestTimeoutSeconds = 5.0;

    // True when the platform reports reachability through the carrier data network or a local
    // network, false when it reports none. A value outside the three known states is an
    // ArgumentOutOfRangeException ("reachability").
    static bool HasNetworkConnection(const engine::Network& network);
    // The same for the world of the instance in use; false when there is none.
    static bool HasNetworkConnection();

    // NotTested until the start-up request of the instance in use has finished (also without an
    // instance), then Ok or NotOk.
    static InternetConnection InternetConnectionStatus();
    // A network connection now, and the start-up request answered Ok.
    static bool HasInternetConnection();
    // The same answer, waiting for the start-up request when it has not finished (and starting it
    // when it has not started); false at once without a network connection.
    static engine::Task<bool> HasInternetConnectionAsync();

protected:
    NetworkConnectionHelper& GetCurrentInstance() override { return *this; }
    void Start() override;

private:
    void StartCheck();
    engine::Routine Check();

    bool didCheck_ = false;
    bool hasInternet_ = false;
    bool isChecking_ = false;
};

} // namespace vexium
