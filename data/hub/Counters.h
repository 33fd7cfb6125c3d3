#pragma once

#include "core/channels/IntEventChannelSO.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace vexium {

// Counters stop at the ends of int instead of wrapping around.
inline int AddClamped(int value, long long change) {
    const long long sum = static_cast<long long>(value) + change;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Spends never check affordability; they stop at 0.
inline int SpendFloored(int value, int amount) {
    return std::max(0, AddClamped(value, -static_cast<long long>(amount)));
}

// A value-changed channel is raised only when the scene set one.
inline void Raise(const std::shared_ptr<IntEventChannelSO>& channel, int value) {
    if (channel) {
        channel->RaiseEvent(value);
    }
}

} // namespace vexium
