/*
 * Polls the world's network reachability from a coroutine and turns it into two signals.
 * Initialisation starts the coroutine, which calls the overload without arguments on each pass;
 * that one compares the fresh status with the stored one and passes a difference on to the setter.
 * The stored status is all that carries over between passes.
 */
#include "core/network/InternetConnectionService.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/World.h"

namespace vexium {

void InternetConnectionService::InitializeService() {
    if (initialized_) {
        return;
    }
    CheckInternetConnection(DestroyCancellationToken()).Forget();
    initialized_ = true;
}

engine::Task<void> InternetConnectionService::CheckInternetConnection(engine::CancellationToken token) {
    engine::TaskScheduler& tasks = GetWorld().Tasks();
    try {
        co_await tasks.Delay(InitialCheckDelay, engine::TimeKind::Real, token);
        while (!token.IsCancellationRequested()) {
            CheckInternetConnection();
            co_await tasks.Delay(ConnectionCheckDelay, engine::TimeKind::Real, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // The service is going: the watch ends quietly.
    }
}

void InternetConnectionService::CheckInternetConnection() {
    const engine::NetworkReachability reachability = GetWorld().Net().Reachability();
    // The emptiness test must come first: dereferencing an empty optional is undefined.
    if (!lastConnectionStatus_ || *lastConnectionStatus_ != GetInternetConnectionStatus(reachability)) {
        SetInternetConnectionStatus(reachability);
    }
}

void InternetConnectionService::SetInternetConnectionStatus(engine::NetworkReachability reachability) {
    const bool connected = GetInternetConnectionStatus(reachability);
    // Stored before the signal, so a listener that reads LastConnectionStatus() already sees the
    // new value.
    lastConnectionStatus_ = connected;
    if (connected) {
        internetConnectionAvailableSubject_.OnNext();
    } else {
        internetConnectionLostSubject_.OnNext();
    }
}

} // namespace vexium
