#pragma once

#include "core/channels/EventGainCoins.h"
#include "core/channels/EventWorldText.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/LootDroppable.h"

#include <memory>
#include <utility>

namespace vexium {

// A coin lying in the location: worth 15 gold unless its spawner sets another value, raised by the
// evolve tree's coin perk when it is collected. The gold reaches the HUD's coin counter and the
// run's loot ledger.
class CoinDroppable : public LootDroppable<CoinDroppable>, public ICollectableDroppable {
public:
    static constexpr int CoinReward = 15;

    // Template set-up.
    void SetChannels(std::shared_ptr<EventGainCoins> gainCoins, std::shared_ptr<EventWorldText> worldText) {
        gainCoinsEvent_ = std::move(gainCoins);
        eventWorldText_ = std::move(worldText);
    }

    // The coin's value from now on, and its hop toward the lower left.
    void SetCoinsAmount(int amount);
    int GetAmount() const { return isValueOverride_ ? overrideValue_ : CoinReward; }
    void ResetValue();

    DroppableType AttachedDroppableType() const override { return DroppableType::PickUp; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

protected:
    // A reused coin is worth the default again.
    void OnDisable() override;

private:
    std::shared_ptr<EventGainCoins> gainCoinsEvent_;
    std::shared_ptr<EventWorldText> eventWorldText_;
    int overrideValue_ = 0;
    bool isValueOverride_ = false;
};

} // namespace vexium
