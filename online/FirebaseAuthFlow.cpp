/*
 * Carries the sign-in from the game-services login to a cloud user, driven by events. The
 * dependency check's InitializedEvent makes the component listen to the login and to the auth
 * state; a login then starts SignInWithCredential, which fetches a credential and hands it to
 * Auth(). Success is reported only by AuthStateChanged, while refusals and exceptions in the
 * sign-in task are reported by the task itself. Both paths write to the shared Outcome, whose
 * events and Done flag the rest of the start-up can follow.
 */
#include "online/FirebaseAuthFlow.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/LogFingerprint.h"
#include "core/utilities/StartupLog.h"
#include "data/auth/AuthSaveLoadService.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "online/AuthProviderProvider.h"
#include "online/FirebaseDependencies.h"
#include "online/SocialLogin.h"
#include "online/platform/AnalyticsSink.h"

#include <exception>
#include <stdexcept>

namespace vexium {

std::optional<std::string> FirebaseAuthFlow::FirebaseUserId() {
    if (const std::shared_ptr<const CloudUser>& user = FirebaseUser()) {
        // The id is copied into the result, so the caller's value stays valid after the current
        // user changes.
        return user->UserId;
    }
    return std::nullopt;
}

void FirebaseAuthFlow::Start() {
    FirebaseDependencies::Current().InitializedEvent.AddListener(
        this, &FirebaseAuthFlow::FirebaseDependencies_OnInitializedEvent);
}

void FirebaseAuthFlow::OnDestroy() {
    FirebaseDependencies::Current().InitializedEvent.RemoveListener(
        this, &FirebaseAuthFlow::FirebaseDependencies_OnInitializedEvent);
    SocialLogin::Current().successEvent.RemoveListener(this, &FirebaseAuthFlow::SocialLogin_OnSuccess);
    // The auth listener exists only once the dependencies have been reported available, so a
    // component destroyed before that has nothing to remove here.
    if (watchingAuth_) {
        Auth().StateChanged.RemoveListener(this, &FirebaseAuthFlow::AuthStateChanged);
    }
}

void FirebaseAuthFlow::FirebaseDependencies_OnInitializedEvent() {
    // The flag keeps a repeated InitializedEvent from adding the state listener a second time.
    if (!watchingAuth_) {
        Auth().StateChanged.AddListener(this, &FirebaseAuthFlow::AuthStateChanged);
        watchingAuth_ = true;
    }
    SocialLogin::Current().successEvent.AddListener(this, &FirebaseAuthFlow::SocialLogin_OnSuccess);
    StartupLog::Write(GetWorld(), "FAF: Initialized");
}

void FirebaseAuthFlow::SocialLogin_OnSuccess() {
    StartupLog::Write(GetWorld(), "FAF: SocialLogin_OnSuccess");
    // The task runs detached, so its result reaches others through Outcome and not through a
    // return value.
    SignInWithCredential().Forget();
}

engine::Task<void> FirebaseAuthFlow::SignInWithCredential() {
    // The component can be destroyed while the credential is awaited. Members must not be touched
    // after the await until self has been tested; world and outcome are fetched beforehand because
    // GetWorld() needs a living component.
    const engine::Ref<FirebaseAuthFlow> self(*this);
    engine::World& world = GetWorld();
    Outcome& outcome = Current();
    std::string failure;
    try {
        AuthProviderBase* const provider = AuthProviderProvider::GetProvider();
        if (provider == nullptr) {
            // Caught at the end of this method, so a missing provider ends like any other failure:
            // failureEvent is raised and Done is set.
            throw std::logic_error("no sign-in provider is in use");
        }
        const CloudCredential credential = co_await provider->GetCredential(world);
        if (!self) {
            co_return;
        }
        StartupLog::Write(world, "FAF: TASK Completed - True");
        const bool signedIn = Auth().SignInWithServerAuthCode(credential.serverAuthCode);
        StartupLog::Write(world, "FAF: SocialLogin Task Completed");
        AnalyticsSink::Send(AnalyticsSink::kEvents, "login");
        if (!signedIn) {
            // A refused sign-in changes no state, so without this the start-up would wait out its
            // time-out for an answer that never comes.
            failure = "the cloud sign-in was refused";
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // An accepted sign-in also leaves here, without raising an event or setting Done: that is left
    // to AuthStateChanged.
    if (failure.empty() || !self) {
        co_return;
    }
    StartupLog::Write(world, "FAF: Exception " + failure);
    // Done is set after the listeners have run, so code that waits for Done finds their work
    // already carried out.
    outcome.failureEvent.Invoke();
    outcome.Done = true;
}

void FirebaseAuthFlow::AuthStateChanged() {
    const engine::World& world = GetWorld();
    Outcome& outcome = Current();
    try {
        StartupLog::Write(world, "FAF: Auth State Changed");
        const std::shared_ptr<const CloudUser> user = FirebaseUser();
        StartupLog::Write(world, "FAF: Current user " +
                                     (user ? LogFingerprint(user->UserId) : std::string()) + " - " +
                                     (user ? LogFingerprint(user->DisplayName) : std::string()));
        // The first lookup creates a null entry. If nobody is signed in at that point, null equals
        // null and the method returns without raising an event. The name is a reference, so
        // assigning to it below updates the map.
        std::shared_ptr<const CloudUser>& previous = outcome.UserByAuth[std::string(kDefaultAppName)];
        // This compares the pointers, not the ids: a new CloudUser object with the same UserId
        // counts as a change and raises successEvent again.
        if (user == previous) {
            return;
        }
        const bool signedIn = user != nullptr;
        if (!signedIn && previous) {
            StartupLog::Write(world, "FAF: Signed out " + LogFingerprint(previous->UserId));
        }
        // Replaced only after the sign-out line has used the old user, and before successEvent, so
        // a state change raised from within a listener is compared with the new user.
        previous = user;
        StartupLog::Write(world, std::string("FAF: Is Signed In ") + (signedIn ? "True" : "False") + " " +
                                     (user ? LogFingerprint(user->UserId) : std::string()));
        if (!signedIn) {
            return;
        }
        StartupLog::Write(world, "FAF: Success ");
        if (AuthSaveLoadService* const auth = ServicesContainer::GetService<AuthSaveLoadService>()) {
            // Stored before successEvent is raised, so listeners that read the user's name from
            // this service get the new one.
            auth->SetUserCredentials(user->UserId, user->DisplayName);
        }
        outcome.successEvent.Invoke();
        outcome.Done = true;
    } catch (const std::exception& error) {
        StartupLog::Write(world, std::string("FAF: Exception ") + error.what());
        outcome.failureEvent.Invoke();
        outcome.Done = true;
    }
}

} // namespace vexium
