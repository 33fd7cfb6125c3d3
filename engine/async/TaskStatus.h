#pragma once

#include <cstdint>

namespace engine {

enum class TaskStatus : std::uint8_t {
    Pending,
    Succeeded,
    // Ended by an OperationCanceledException, or torn down before it could finish (its scheduler
    // was destroyed while it waited).
    Canceled,
    Faulted,
};

} // namespace engine
