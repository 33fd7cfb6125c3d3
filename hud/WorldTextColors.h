#pragma once

#include "core/types/WorldTextType.h"
#include "engine/math/Color.h"

namespace vexium {

// The colour of a floating text of that kind; white for kinds without a colour of their own and for
// any value outside the list.
engine::Color WorldTextColor(WorldTextType type);

} // namespace vexium
