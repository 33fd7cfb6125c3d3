#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace vexium {

// The check of the cloud services' dependencies, the first step of the online start-up: sign-in
// and the cloud document begin once it reports them available.
//
// This build carries no cloud services, so the check cannot succeed: it fails at once, without a
// network and with one, and raises FailureEvent, which lets the start-up go on with local data
// instead of waiting out its time-out.
class FirebaseDependencies : public engine::Component {
public:
    // The check's events in the current game instance.
    struct Events {
        // Raised once the dependencies are available; sign-in starts there.
        MulticastEvent<> InitializedEvent;
        // Raised when the check fails.
        MulticastEvent<> FailureEvent;
    };
    static Events& Current() { return GameInstance::Current().Part<Events>(); }

    // The check. A token cancelled by the time the check ends drops its result: nothing is raised.
    engine::Task<void> InitDependencies(engine::CancellationToken token);
};

} // namespace vexium
