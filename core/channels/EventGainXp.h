#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// Experience collected in a run.
class EventGainXp : public HandlerEventChannel<float> {
public:
    void RaisedEvent(float value) { Raise(value); }
};

} // namespace vexium
