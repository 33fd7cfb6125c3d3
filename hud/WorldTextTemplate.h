#pragma once

#include "core/pooling/PoolTemplate.h"

namespace vexium {

// The floating text's template, named "WorldText": a small rectangle with its animated art (the label
// and the crit icon beside it).
PoolTemplateRef WorldTextTemplate();

} // namespace vexium
