#pragma once

#include "enemies/shooters/WarnedShooter.h"

namespace vexium {

// The jellybean's cycle: its shots' tuning holds its period; the animation starts the shot and the
// sign goes once it is fired. Its timing, channel and order come from its kind's row.
class JellybeanController final : public WarnedShooter {};

} // namespace vexium
