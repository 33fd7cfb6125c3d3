#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// Coins picked up in a run.
class EventGainCoins : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int value) { Raise(value); }
};

} // namespace vexium
