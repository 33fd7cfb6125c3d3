#pragma once

#include "data/augments/AugmentType.h"

#include <vector>

namespace vexium {

// A lucky-case board: one augment per cell, and the prize cells in draw order.
struct AugmentsForLuckyCase {
    std::vector<AugmentType> Augments;
    std::vector<int> ValidIndexes;
};

} // namespace vexium
