#pragma once

#include "core/channels/ArtyShootEventConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// A shot of an Arty shooter, for the projectile pool.
class ArtyShootEvent : public HandlerEventChannel<ArtyShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction, engine::Quaternion rotation,
                    bool isElite) {
        Raise(ArtyShootEventConfig{startPoint, direction, rotation, isElite});
    }
};

} // namespace vexium
