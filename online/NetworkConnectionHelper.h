#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/platform/NetworkReachability.h"

namespace vexium {

// The one network check of the online features and of the save-file names. For now it answers only
// whether the platform reports any reachability; the start-up request to a web site joins it with the
// online services.
class NetworkConnectionHelper : public SingletonComponent<NetworkConnectionHelper> {
public:
    // True when the platform reports reachability through the carrier data network or a local
    // network, false when it reports none. A value outside the three known states is an
    // ArgumentOutOfRangeException ("reachability").
    static bool HasNetworkConnection(const engine::Network& network);
    // The same for the world of the instance in use; false when there is none.
    static bool HasNetworkConnection();

protected:
    NetworkConnectionHelper& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
