#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

#include <string_view>

namespace vexium {

// The answers of the cloud services' dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The check of the cloud services' dependencies, the first step of the online start-up: sign-in
// and the cloud document begin once it reports them available. The check needs no network.
class FirebaseDependencies : public engine::Component {
public:
    // The check's events and last result in the current game instance.
    struct Events {
        // Raised once the dependencies are available; sign-in starts there.
        MulticastEvent<> InitializedEvent;
        // Raised when the check throws.
        MulticastEvent<> FailureEvent;
        vexium::DependencyStatus DependencyStatus = DependencyStatus::UnavailableOther;
    };
    static Events& Current() { return GameInstance::Current().Part<Events>(); }

    // What the local dependency check answers in the current game instance (tests change it).
    struct LocalCheck {
        vexium::DependencyStatus answer = DependencyStatus::Available;
        bool throws = false;
    };
    static LocalCheck& LocalAnswer() { return GameInstance::Current().Part<LocalCheck>(); }

    // The check. A token cancelled by the time the check ends drops its result: nothing is raised.
    engine::Task<void> InitDependencies(engine::CancellationToken token);
};

} // namespace vexium
