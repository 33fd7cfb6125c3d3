#pragma once

#include "enemies/shared/LocationType.h"

#include <vector>

namespace vexium {

// The locations whose enemies walk straight at the hero, without the ray fan.
struct RaycastMovementNavLimitsSo {
    std::vector<LocationType> unavailableLocations;

    const std::vector<LocationType>& UnavailableLocations() const { return unavailableLocations; }
};

} // namespace vexium
