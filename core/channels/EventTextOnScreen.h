#pragma once

#include "core/channels/EventTextOnScreenConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// An alert text of the wave routine (the wave spawner invokes the event itself).
class EventTextOnScreen : public HandlerEventChannel<EventTextOnScreenConfig> {
public:
    void RaisedEvent(const EventTextOnScreenConfig& config) { Raise(config); }
};

} // namespace vexium
