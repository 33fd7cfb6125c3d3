#pragma once

#include "core/events/MulticastEvent.h"

namespace vexium {

// The outcome of the sign-in with the device's game-services account, which starts once the cloud
// dependencies are available. The sign-in itself is not part of this build: nothing sets these.
class SocialLogin {
public:
    SocialLogin() = delete;

    static inline MulticastEvent<> successEvent;
    // Raised when the sign-in answers with a failure or throws.
    static inline MulticastEvent<> failureEvent;
    // Set once the sign-in has answered, successfully or not.
    static inline bool Done = false;

    static void ResetForTests() {
        successEvent = {};
        failureEvent = {};
        Done = false;
    }
};

} // namespace vexium
