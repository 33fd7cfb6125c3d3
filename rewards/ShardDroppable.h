#pragma once

#include "core/channels/EventWorldText.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/LootDroppable.h"

#include <memory>
#include <utility>

namespace vexium {

// Shards lying in the location; they reach the player only through the run's loot ledger.
class ShardDroppable : public LootDroppable<ShardDroppable>, public ICollectableDroppable {
public:
    // Template set-up.
    void SetWorldTextChannel(std::shared_ptr<EventWorldText> worldText) {
        eventWorldText_ = std::move(worldText);
    }

    // The amount, and the shard's hop toward the upper right.
    void UpdateShard(int shardsAmount);
    int ShardsAmount() const { return shardsAmount_; }

    DroppableType AttachedDroppableType() const override { return DroppableType::Shard; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

private:
    std::shared_ptr<EventWorldText> eventWorldText_;
    int shardsAmount_ = 0;
};

} // namespace vexium
