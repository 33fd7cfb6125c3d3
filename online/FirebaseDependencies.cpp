#include "online/FirebaseDependencies.h"

#include "flow/InitializeManager.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <string>

namespace vexium {

engine::Task<void> FirebaseDependencies::InitDependencies(engine::CancellationToken token) {
    engine::World& world = GetWorld();
    InitializeManager::Log(world, "FD: Check and fix");
    if (token.IsCancellationRequested()) {
        co_return;
    }
    const std::string reason = NetworkConnectionHelper::HasNetworkConnection(world.Net())
                                   ? "the cloud services are not part of this build"
                                   : "there is no network connection";
    InitializeManager::Log(world, "FD: Exception: " + reason);
    FailureEvent.Invoke();
}

void FirebaseDependencies::ResetForTests() {
    InitializedEvent = {};
    FailureEvent = {};
}

} // namespace vexium
