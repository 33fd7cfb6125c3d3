#pragma once

#include "enemies/shooters/WarnedShooter.h"

namespace vexium {

// The elite policeman's cycle: a spinning shot every `shootRate` seconds, placed without a turn. Its timing,
// channel and order come from its kind's row.
class ElitePolicemanController final : public WarnedShooter {};

} // namespace vexium
