#include "online/FirebaseDependencies.h"

#include "core/utilities/StartupLog.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <string>

namespace vexium {

engine::Task<void> FirebaseDependencies::InitDependencies(engine::CancellationToken token) {
    engine::World& world = GetWorld();
    StartupLog::Write(world, "FD: Check and fix");
    if (token.IsCancellationRequested()) {
        co_return;
    }
    const std::string reason = NetworkConnectionHelper::HasNetworkConnection(world.Net())
                                   ? "the cloud services are not part of this build"
                                   : "there is no network connection";
    StartupLog::Write(world, "FD: Exception: " + reason);
    Current().FailureEvent.Invoke();
}

} // namespace vexium
