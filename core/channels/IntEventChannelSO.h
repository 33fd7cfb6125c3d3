#pragma once

#include "core/events/MulticastEvent.h"

#include <optional>

namespace vexium {

// A channel carrying one int: the value-changed channels of the data owners and the menu counters,
// the badge update channel and a few signals raised with 0 or -1. Listeners join `onEvent` with
// AddListener and leave with RemoveListener. An asset may have no `onEvent` (one stored without
// it); raising it then does nothing.
class IntEventChannelSO {
public:
    using EventType = MulticastEvent<int>;

    IntEventChannelSO() = default;
    IntEventChannelSO(const IntEventChannelSO&) = delete;
    IntEventChannelSO& operator=(const IntEventChannelSO&) = delete;

    std::optional<EventType> onEvent{std::in_place};

    void RaiseEvent(int e) {
        if (onEvent) {
            onEvent->Invoke(e);
        }
    }
};

} // namespace vexium
