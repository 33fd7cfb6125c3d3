#pragma once

namespace vexium {

// One day of the monthly login calendar.
enum class MonthlyLoginRewardStatus {
    Open = 0,
    Claimed = 1,
};

} // namespace vexium
