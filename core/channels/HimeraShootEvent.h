#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "core/channels/HimeraShootEventConfig.h"

namespace vexium {

// A shot of the Himera. Kept for the channel set: no component holds it.
class HimeraShootEvent : public HandlerEventChannel<HimeraShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction, engine::Quaternion rotation) {
        Raise(HimeraShootEventConfig{startPoint, direction, rotation});
    }
};

} // namespace vexium
