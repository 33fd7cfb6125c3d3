#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"

#include <memory>
#include <string>

namespace vexium {

// A user signed in to the cloud services. One object per sign-in: a state change that hands back
// the same object is the same session.
struct CloudUser {
    std::string UserId;
    std::string DisplayName;
};

// The local stand-in for the cloud authentication service: it trades a game-services auth code for
// that account's user and reports every change of the signed-in user on StateChanged.
class LocalCloudAuth {
public:
    static LocalCloudAuth& Current() { return GameInstance::Current().Part<LocalCloudAuth>(); }

    // The service refuses every sign-in (tests).
    bool refuseSignIn = false;

    // Raised after every sign-in and sign-out.
    MulticastEvent<> StateChanged;

    const std::shared_ptr<const CloudUser>& CurrentUser() const { return currentUser_; }

    // Signs the auth code's account in; false (and no state change) when the code is unknown or
    // spent, or the service refuses.
    bool SignInWithServerAuthCode(const std::string& code);
    void SignOut();

private:
    std::shared_ptr<const CloudUser> currentUser_;
};

} // namespace vexium
