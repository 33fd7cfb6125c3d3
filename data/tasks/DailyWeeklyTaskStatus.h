#pragma once

namespace vexium {

// The state of a daily or weekly task, or of a chest on a task bar.
enum class DailyWeeklyTaskStatus {
    Closed = 0,
    Claimed = 1,
};

} // namespace vexium
