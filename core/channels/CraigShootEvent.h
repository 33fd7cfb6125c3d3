#pragma once

#include "core/channels/CraigShootEventConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// A shot of a Craig shooter, for the projectile pool.
class CraigShootEvent : public HandlerEventChannel<CraigShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction, engine::Quaternion rotation,
                    bool isElite) {
        Raise(CraigShootEventConfig{startPoint, direction, rotation, isElite});
    }
};

} // namespace vexium
