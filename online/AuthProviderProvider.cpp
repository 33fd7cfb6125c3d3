/*
 * Keeps one sign-in provider in the current GameInstance's state; GetProvider lends it out and
 * gives null until InitializeProvider has run.
 */
#include "online/AuthProviderProvider.h"

#include "core/services/GameInstance.h"
#include "core/utilities/StartupLog.h"
#include "online/GooglePlayAuth.h"

namespace vexium {

AuthProviderProvider::State& AuthProviderProvider::Current() {
    return GameInstance::Current().Part<State>();
}

void AuthProviderProvider::InitializeProvider(engine::World& world) {
    StartupLog::Write(world, "APP: Using $GooglePlayAuth");
    State& state = Current();
    // A repeated call destroys the earlier provider, so pointers taken from GetProvider before it
    // must not be used again.
    state.provider = std::make_unique<GooglePlayAuth>();
    state.provider->Initialize(world);
}

AuthProviderBase* AuthProviderProvider::GetProvider() {
    return Current().provider.get();
}

} // namespace vexium
