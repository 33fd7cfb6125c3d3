#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"

namespace vexium {

// The outcome of the cloud sign-in that follows a successful game-services sign-in. The sign-in
// itself is not part of this build: nothing sets these.
class FirebaseAuthFlow {
public:
    FirebaseAuthFlow() = delete;

    // The cloud sign-in's outcome in the current game instance.
    struct Outcome {
        MulticastEvent<> successEvent;
        // Raised when the cloud sign-in fails.
        MulticastEvent<> failureEvent;
        // Set once the cloud sign-in has succeeded and the user's id and name are stored.
        bool Done = false;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }
};

} // namespace vexium
