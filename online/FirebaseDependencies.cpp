/*
 * Runs the dependency check that opens the online start-up and publishes its result through the
 * shared Events. The answer comes from LocalAnswer and ends in one of three ways: available raises
 * InitializedEvent, an exception raises FailureEvent, and another status is only logged as an
 * error. FirebaseAuthFlow waits for InitializedEvent before it listens for logins.
 */
#include "online/FirebaseDependencies.h"

#include "core/utilities/StartupLog.h"
#include "engine/platform/Log.h"

#include <stdexcept>
#include <string>

namespace vexium {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast. Leaving out a
    // default case lets compilers that check enum switches point out a new status without a name.
    return "UnavailableOther";
}

engine::Task<void> FirebaseDependencies::InitDependencies(engine::CancellationToken token) {
    const engine::World& world = GetWorld();
    StartupLog::Write(world, "FD: Check and fix");
    // The token is looked at once, before the check, so a cancelled call leaves the stored
    // DependencyStatus as it was.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    Events& events = Current();
    try {
        const LocalCheck& local = LocalAnswer();
        if (local.throws) {
            // Leaves through the handler below before the status is assigned, so DependencyStatus
            // keeps its earlier value, which is UnavailableOther if no check has completed.
            throw std::runtime_error("the dependency check could not run");
        }
        StartupLog::Write(world, "FD: Checked and fixed");
        events.DependencyStatus = local.answer;
    } catch (const std::exception& error) {
        StartupLog::Write(world, std::string("FD: Exception: ") + error.what());
        events.FailureEvent.Invoke();
        co_return;
    }
    if (events.DependencyStatus == DependencyStatus::Available) {
        StartupLog::Write(world, "FD: Available");
        events.InitializedEvent.Invoke();
        co_return;
    }
    // Neither event is raised on this path. With UnavailableMissing, for example, listeners hear
    // nothing and only the log and DependencyStatus tell what happened.
    engine::Log::Error(
        StartupLog::Line(world, "FD: Could not resolve all Firebase dependencies: " +
                                    std::string(DependencyStatusName(events.DependencyStatus))));
}

} // namespace vexium
