#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "rewards/DroppableType.h"

namespace vexium {

// What the droppable collector collects: a pickup with a collection-distance class and a place.
class ICollectableDroppable {
public:
    virtual ~ICollectableDroppable() = default;

    virtual DroppableType AttachedDroppableType() const = 0;
    // World position of the pickup now.
    virtual engine::Vector3 DroppablePosition() const = 0;
    // True when the pickup is done and the collector forgets it; false keeps it for a later pass.
    // `manuallyCollected` is true when the hero reached it, false for a collect-all sweep.
    virtual bool Collect(bool manuallyCollected) = 0;

    // The component that carries the pickup, whose life tells the collector whether it still exists.
    virtual engine::Component& DroppableComponent() = 0;
};

} // namespace vexium
