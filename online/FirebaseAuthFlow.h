#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "online/platform/LocalCloudAuth.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vexium {

// The cloud sign-in that follows a successful game-services sign-in: it trades the account's
// credential for a cloud user, stores the user's id and name, and tells the cloud save and the crash
// reports who is signed in.
class FirebaseAuthFlow : public engine::Component {
public:
    static constexpr std::string_view kDefaultAppName = "[DEFAULT]";

    // The cloud sign-in's outcome in the current game instance.
    struct Outcome {
        MulticastEvent<> successEvent;
        // Raised when the cloud sign-in fails.
        MulticastEvent<> failureEvent;
        // Set once a user is signed in and stored, or the sign-in failed.
        bool Done = false;
        // The last user seen signed in, by app name.
        std::map<std::string, std::shared_ptr<const CloudUser>, std::less<>> UserByAuth;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }

    static LocalCloudAuth& Auth() { return LocalCloudAuth::Current(); }
    static const std::shared_ptr<const CloudUser>& FirebaseUser() { return Auth().CurrentUser(); }
    // The signed-in user's id, or nothing when nobody is signed in.
    static std::optional<std::string> FirebaseUserId();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FirebaseDependencies_OnInitializedEvent();
    void SocialLogin_OnSuccess();
    void AuthStateChanged();
    engine::Task<void> SignInWithCredential();

    bool watchingAuth_ = false;
};

} // namespace vexium
