#pragma once

#include "core/events/MulticastEvent.h"

namespace vexium {

// The outcome of the cloud sign-in that follows a successful game-services sign-in. The sign-in
// itself is not part of this build: nothing sets these.
class FirebaseAuthFlow {
public:
    FirebaseAuthFlow() = delete;

    static inline MulticastEvent<> successEvent;
    // Raised when the cloud sign-in fails.
    static inline MulticastEvent<> failureEvent;
    // Set once the cloud sign-in has succeeded and the user's id and name are stored.
    static inline bool Done = false;

    static void ResetForTests() {
        successEvent = {};
        failureEvent = {};
        Done = false;
    }
};

} // namespace vexium
