#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

// A slow zone: the hero walks slower by `currentZoneSlowFactor` percent while inside it. Leaving the
// zone gives the hero its speed back, unless something else (another zone, a weapon) has set the
// hero's zone slow since.
class SlowPlayer : public engine::Component {
public:
    explicit SlowPlayer(float currentZoneSlowFactor = 0.0f) : currentZoneSlowFactor_(currentZoneSlowFactor) {}

    float CurrentZoneSlowFactor() const { return currentZoneSlowFactor_; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    float currentZoneSlowFactor_;
};

} // namespace vexium
