#include "online/platform/KPlatformAnalytics.h"

#include "flow/InitializeManager.h"
#include "online/platform/NetworkConnectionHelper.h"

namespace vexium {

void KPlatformAnalytics::Start() {
    if (I() != this) {
        return; // a second copy, going away
    }
    engine::World& world = GetWorld();
    if (!NetworkConnectionHelper::HasNetworkConnection(world.Net())) {
        InitializeManager::Log(world, "KA: No internet disabling analytics");
    } else {
        InitializeManager::Log(world, "KA: No platform services in this build, analytics stay off");
    }
    Ready = true;
}

} // namespace vexium
