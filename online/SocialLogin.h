#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace vexium {

// The sign-in with the device's game-services account, which starts once the cloud dependencies are
// available. The start-up waits for Done.
class SocialLogin : public engine::Component {
public:
    // The sign-in's outcome in the current game instance.
    struct Outcome {
        MulticastEvent<> successEvent;
        // Raised when the sign-in answers with a failure or throws.
        MulticastEvent<> failureEvent;
        // Set once the sign-in has answered, successfully or not.
        bool Done = false;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FirebaseDependenciesOnInitializedEvent();
    engine::Task<void> Authenticate();
};

} // namespace vexium
