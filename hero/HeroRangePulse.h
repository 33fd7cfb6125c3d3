#pragma once

#include "engine/core/Component.h"

namespace vexium {

// The ring around the hero that shows the weapon's range. A weapon sizes it when it is set up and
// when its range changes.
class HeroRangePulse : public engine::Component {
public:
    // Template set-up: a ring that ignores range changes.
    void SetUseDenied(bool denied) { useDenied_ = denied; }

    // The ring takes the new size (its scale on every axis), unless it ignores range changes.
    void SetRange(float newRadius);

private:
    bool useDenied_ = false;
};

} // namespace vexium
