#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "core/channels/PolicemanShootEventConfig.h"

namespace vexium {

// A shot of the elite policeman, for the projectile pool.
class PolicemanShootEvent : public HandlerEventChannel<PolicemanShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction) {
        Raise(PolicemanShootEventConfig{startPoint, direction});
    }
};

} // namespace vexium
