#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// A vibration request when the hero takes damage (the raiser passes 0).
class EventHaptic : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int value) { Raise(value); }
};

} // namespace vexium
