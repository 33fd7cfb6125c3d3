#pragma once

#include "enemies/shooters/WarnedShooter.h"

namespace vexium {

// The Craig's cycle: a slowing shot on the move, its animation playing the shot after it. Its timing,
// channel and order come from its kind's row.
class CraigController final : public WarnedShooter {};

} // namespace vexium
