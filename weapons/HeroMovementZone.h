#pragma once

#include "engine/core/Component.h"

namespace vexium {

// What the weapons need of the hero's movement, whose controller sits above them: the zone
// coefficient that slows the hero. The Sniper's shot and the LightWhip's swing set it; the hero's
// movement controller is this component, on the hero's own object.
class HeroMovementZone : public engine::Component {
public:
    virtual float ZoneCoefficient() const = 0;
    // The zone coefficient becomes 1 - zoneCoefficient / 100 (a slow of that many percent).
    virtual void SetZoneCoefficient(float zoneCoefficient) = 0;
};

} // namespace vexium
