#pragma once

#include "core/channels/EventGainHealth.h"
#include "engine/tween/Sequence.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/LootDroppable.h"

#include <memory>
#include <utility>

namespace vexium {

// A health pickup: heals the hero by its value when collected.
class HealthDroppable : public LootDroppable<HealthDroppable>, public ICollectableDroppable {
public:
    // Template set-up.
    void SetGainHealthChannel(std::shared_ptr<EventGainHealth> gainHealth) {
        gainHealthEvent_ = std::move(gainHealth);
    }

    // The heal value, with a pop of the pickup's size to show it.
    void SetHealAmount(int amount);
    int HealValue() const { return healValue_; }

    DroppableType AttachedDroppableType() const override { return DroppableType::PickUp; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<EventGainHealth> gainHealthEvent_;
    int healValue_ = 0;
    engine::Sequence sequence_;
};

} // namespace vexium
