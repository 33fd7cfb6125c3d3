#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"

namespace vexium {

// The outcome of the sign-in with the device's game-services account, which starts once the cloud
// dependencies are available. The sign-in itself is not part of this build: nothing sets these.
class SocialLogin {
public:
    SocialLogin() = delete;

    // The sign-in's outcome in the current game instance.
    struct Outcome {
        MulticastEvent<> successEvent;
        // Raised when the sign-in answers with a failure or throws.
        MulticastEvent<> failureEvent;
        // Set once the sign-in has answered, successfully or not.
        bool Done = false;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }
};

} // namespace vexium
