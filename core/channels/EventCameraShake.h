#pragma once

#include "core/channels/EventCameraShakeConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// A camera shake request. Raised on contact damage to the hero and by the wave spawner and charge
// attacks; the camera shake holds the channel but does not listen.
class EventCameraShake : public HandlerEventChannel<EventCameraShakeConfig> {
public:
    void RaiseEvent(const EventCameraShakeConfig& config) { Raise(config); }
};

} // namespace vexium
