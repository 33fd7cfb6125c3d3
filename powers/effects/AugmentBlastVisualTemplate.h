#pragma once

#include "core/pooling/PoolTemplate.h"

#include <string>

namespace vexium {

// The pooled picture of a blast of the run powers: a round flash of the given diameter, shown for
// `seconds` of game time.
PoolTemplateRef AugmentBlastVisualTemplate(const std::string& name, float diameter, float seconds);

} // namespace vexium
