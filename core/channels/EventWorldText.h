#pragma once

#include "core/channels/EventWorldTextConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// A floating text in the world: damage, healing, pickups, knock-backs.
class EventWorldText : public HandlerEventChannel<EventWorldTextConfig> {
public:
    void RaiseEvent(const EventWorldTextConfig& config) { Raise(config); }
};

} // namespace vexium
