#pragma once

#include "data/augments/AugmentType.h"

#include <vector>

namespace vexium {

// One recipe as the run stands: its augments, and whether all of them have reached run level 3.
struct FatalityCraftData {
    std::vector<AugmentType> Augments;
    bool IsGained = true;
};

} // namespace vexium
