#pragma once

#include "engine/core/Object.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/LootDroppable.h"

namespace vexium {

class DroppableCollectorService;

// A magnet: when the hero reaches it, every pickup of the run is swept to the hero on the
// collector's next pass. A sweep leaves the magnet itself on the ground.
class MagnetDroppable : public LootDroppable<MagnetDroppable>, public ICollectableDroppable {
public:
    DroppableType AttachedDroppableType() const override { return DroppableType::PickUp; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

protected:
    // Fetches the collector.
    void Awake() override;

private:
    engine::Ref<DroppableCollectorService> droppableCollectorService_;
};

} // namespace vexium
