#pragma once

#include "enemies/kinds/ChargerStatsSO.h"

#include <memory>

namespace vexium {

// The charger as its kind's data file describes it: its dash and the reach of its zone.
struct ChargerKindSettings {
    std::shared_ptr<const ChargerStatsSO> stats = std::make_shared<const ChargerStatsSO>();
    // The hero coming this near starts a charge.
    float chargeZoneRadius = 0.0f;
};

} // namespace vexium
