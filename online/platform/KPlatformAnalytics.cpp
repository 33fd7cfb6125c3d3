/*
 * Start launches the StartUp coroutine without waiting for it; after the internet check, both
 * outcomes raise Ready and then initialize the remote settings.
 */
#include "online/platform/KPlatformAnalytics.h"

#include "core/utilities/ExceptionText.h"
#include "core/utilities/StartupLog.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <exception>
#include <string>

namespace vexium {

void KPlatformAnalytics::Start() {
    if (I() != this) {
        return; // a second copy, going away
    }
    // Nothing awaits this task, so a fault would otherwise have no receiver. If the check itself
    // throws, Ready has not been set here.
    StartUp().Forget([](std::exception_ptr fault) {
        engine::Log::Warning("KA: the online start-up stopped: " + ExceptionText(fault));
    });
}

engine::Task<void> KPlatformAnalytics::StartUp() {
    const engine::Ref<KPlatformAnalytics> self(*this);
    const bool online = co_await NetworkConnectionHelper::HasInternetConnectionAsync();
    // The component may be destroyed during the wait, so the reference taken beforehand is tested
    // before GetWorld touches the object.
    if (!self) {
        co_return;
    }
    engine::World& world = GetWorld();
    if (!online) {
        StartupLog::Write(world, "KA: No internet disabling analytics");
        Current().Ready = true;
        RemoteSettingsProvider::Initialize(false);
        co_return;
    }
    StartupLog::Write(world, "KA: Platform services initialized");
    Current().Ready = true;
    RemoteSettingsProvider::Initialize(true);
}

} // namespace vexium
