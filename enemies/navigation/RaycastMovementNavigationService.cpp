/*
 * Decides whether the active location permits ray navigation by looking its type up in a set
 * copied once from the limits.
 */
#include "enemies/navigation/RaycastMovementNavigationService.h"

#include "enemies/shared/LocationController.h"

namespace vexium {

void RaycastMovementNavigationService::InitializeService() {
    // Limits handed over after the first call never reach the set, so SetConfigs has to come
    // before it.
    if (initialized_) {
        return;
    }
    unavailableLocationsSet_.clear();
    if (raycastMovementNavLimits_) {
        unavailableLocationsSet_.insert(raycastMovementNavLimits_->UnavailableLocations().begin(),
                                        raycastMovementNavLimits_->UnavailableLocations().end());
    }
    initialized_ = true;
}

bool RaycastMovementNavigationService::IsRaycastNavigationAvailable() const {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    // A location without a config has no type to look up, so it counts as allowed.
    if (location == nullptr || !location->locationConfig) {
        return true;
    }
    return !unavailableLocationsSet_.contains(location->locationConfig->AttachedLocationType());
}

} // namespace vexium
