#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "core/channels/JellybeanShootEventConfig.h"

namespace vexium {

// A shot of a Jellybean shooter, for the projectile pool.
class JellybeanShootEvent : public HandlerEventChannel<JellybeanShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction, engine::Quaternion rotation) {
        Raise(JellybeanShootEventConfig{startPoint, direction, rotation});
    }
};

} // namespace vexium
