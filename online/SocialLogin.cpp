/*
 * Signs the player in to the game-services account once the Firebase dependency check raises its
 * event. Start registers the listener, the event launches Authenticate as a detached task, and
 * OnDestroy removes the listener again. The result reaches the rest of the game through the
 * Outcome of the current game instance: one of its events is raised first, then Done is set.
 */
#include "online/SocialLogin.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "online/AuthProviderProvider.h"
#include "online/FirebaseDependencies.h"
#include "online/platform/LocalGameServicesAccount.h"

#include <exception>
#include <string>

namespace vexium {

void SocialLogin::Start() {
    AuthProviderProvider::InitializeProvider(GetWorld());
    FirebaseDependencies::Current().InitializedEvent.AddListener(
        this, &SocialLogin::FirebaseDependenciesOnInitializedEvent);
}

void SocialLogin::OnDestroy() {
    FirebaseDependencies::Current().InitializedEvent.RemoveListener(
        this, &SocialLogin::FirebaseDependenciesOnInitializedEvent);
}

void SocialLogin::FirebaseDependenciesOnInitializedEvent() {
    engine::Log::Info("Social Login: Start");
    Authenticate().Forget();
}

engine::Task<void> SocialLogin::Authenticate() {
    const engine::Ref<SocialLogin> self(*this);
    engine::World& world = GetWorld();
    Outcome& outcome = Current();
    // The account answers through a callback on a later frame, as the platform's does, once every
    // listener of the dependency check has been set up.
    co_await world.Tasks().NextFrame(DestroyCancellationToken());
    // The component went away during the wait: it leaves without raising an event, and Done keeps
    // its value.
    if (!self) {
        co_return;
    }
    try {
        const LocalGameServicesAccount::SignInAnswer answer =
            LocalGameServicesAccount::Current().Authenticate(world);
        engine::Log::Info(std::string("Social Login: ") + (answer.success ? "True" : "False") + " " +
                          answer.message);
        if (answer.success) {
            outcome.successEvent.Invoke();
        } else {
            outcome.failureEvent.Invoke();
        }
    } catch (const std::exception&) {
        outcome.failureEvent.Invoke();
    }
    // Set last, so a listener running inside either Invoke still sees Done as it was before.
    outcome.Done = true;
}

} // namespace vexium
