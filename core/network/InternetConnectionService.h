#pragma once

#include "core/services/InstantService.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/platform/NetworkReachability.h"

#include <optional>

namespace vexium {

// Watches the device's reachability and announces each change: connection lost or available. The
// first check, 3.5 s of real time after initialisation, always announces one of the two; after
// that a check every 5 s announces only a change (local network to carrier data is none: both are
// connected). A change that comes and goes between two checks is never seen. The watch stops when
// the service is destroyed.
class InternetConnectionService : public InstantService {
public:
    static constexpr double InitialCheckDelay = 3.5;
    static constexpr double ConnectionCheckDelay = 5.0;

    // Once: starts the watch, which nothing awaits.
    void InitializeService() override;

    const engine::Subject& InternetConnectionLostSubject() const { return internetConnectionLostSubject_; }
    const engine::Subject& InternetConnectionAvailableSubject() const {
        return internetConnectionAvailableSubject_;
    }

    // The watch: the first check after InitialCheckDelay, then one every ConnectionCheckDelay, all
    // in real time, until the token is cancelled.
    engine::Task<void> CheckInternetConnection(engine::CancellationToken token);
    // One check: announces the status when none was announced yet or it differs from the last.
    void CheckInternetConnection();
    // Stores the status of `reachability` as the last one and announces it.
    void SetInternetConnectionStatus(engine::NetworkReachability reachability);
    // Whether the reachability counts as connected.
    static bool GetInternetConnectionStatus(engine::NetworkReachability reachability) {
        return engine::IsReachable(reachability);
    }

    // The last status announced; empty before the first check.
    std::optional<bool> LastConnectionStatus() const { return lastConnectionStatus_; }

private:
    engine::Subject internetConnectionLostSubject_;
    engine::Subject internetConnectionAvailableSubject_;
    std::optional<bool> lastConnectionStatus_;
    bool initialized_ = false;
};

} // namespace vexium
