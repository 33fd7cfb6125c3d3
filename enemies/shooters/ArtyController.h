#pragma once

#include "enemies/shooters/WarnedShooter.h"

namespace vexium {

// The Arty's cycle: it stands still for each shell, which picks the elite shell on the elite kinds. Its
// timing, channel and order come from its kind's row.
class ArtyController final : public WarnedShooter {};

} // namespace vexium
