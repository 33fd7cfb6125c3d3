#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// The levels gained at once by the in-run level.
class EventLevelUp : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int value) { Raise(value); }
};

} // namespace vexium
