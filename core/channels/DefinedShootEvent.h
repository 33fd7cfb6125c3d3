#pragma once

#include "core/channels/DefinedShootEventConfig.h"
#include "core/channels/HandlerEventChannel.h"

#include <utility>

namespace vexium {

// A shot of a projectile kind defined by a shooter's file, for the projectile pool.
class DefinedShootEvent : public HandlerEventChannel<DefinedShootEventConfig> {
public:
    void RaiseEvent(engine::Vector3 startPoint, engine::Vector3 direction, engine::Quaternion rotation,
                    std::string kind, std::shared_ptr<const engine::Prefab> projectile) {
        Raise(
            DefinedShootEventConfig{startPoint, direction, rotation, std::move(kind), std::move(projectile)});
    }
};

} // namespace vexium
