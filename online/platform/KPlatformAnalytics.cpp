#include "online/platform/KPlatformAnalytics.h"

#include "core/utilities/StartupLog.h"
#include "online/platform/NetworkConnectionHelper.h"

namespace vexium {

void KPlatformAnalytics::Start() {
    if (I() != this) {
        return; // a second copy, going away
    }
    engine::World& world = GetWorld();
    if (!NetworkConnectionHelper::HasNetworkConnection(world.Net())) {
        StartupLog::Write(world, "KA: No internet disabling analytics");
    } else {
        StartupLog::Write(world, "KA: No platform services in this build, analytics stay off");
    }
    Current().Ready = true;
}

} // namespace vexium
