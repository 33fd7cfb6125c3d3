#pragma once

#include "engine/math/Color.h"
#include "hud/WorldTextType.h"

namespace vexium {

// The colour of a floating text of that kind; white for kinds without a colour of their own and for
// any value outside the list.
engine::Color WorldTextColor(WorldTextType type);

} // namespace vexium
