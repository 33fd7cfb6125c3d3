#pragma once

namespace vexium {

// How the use loop fires a run power that reports itself ready.
enum class AugmentUsageType {
    SingleUse = 0,
    ParallelUse = 1,
    Constant = 2,
};

} // namespace vexium
