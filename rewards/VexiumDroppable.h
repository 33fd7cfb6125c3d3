/*
 * Holds an amount of vexium until Collect passes it on. The amount has to be set before
 * collection, since a new pickup carries 0 and nothing here resets it between uses.
 */
#pragma once

#include "core/channels/EventWorldText.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/LootDroppable.h"

#include <memory>
#include <utility>

namespace vexium {

// Vexium lying in the location; it reaches the player only through the run's loot ledger.
class VexiumDroppable : public LootDroppable<VexiumDroppable>, public ICollectableDroppable {
public:
    // Template set-up.
    void SetWorldTextChannel(std::shared_ptr<EventWorldText> worldText) {
        eventWorldText_ = std::move(worldText);
    }

    // Replaces the amount instead of adding to it: 5, then 3, leaves 3.
    void UpdateVexium(int vexiumAmount) { vexiumAmount_ = vexiumAmount; }
    int VexiumAmount() const { return vexiumAmount_; }

    DroppableType AttachedDroppableType() const override { return DroppableType::Vexium; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

private:
    // Collect lends this out as a raw pointer; it is null until the template set-up.
    std::shared_ptr<EventWorldText> eventWorldText_;
    int vexiumAmount_ = 0;
};

} // namespace vexium
