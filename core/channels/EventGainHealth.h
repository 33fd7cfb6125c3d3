#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// Health points the hero gains from a pickup or the level-up heal.
class EventGainHealth : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int value) { Raise(value); }
};

} // namespace vexium
